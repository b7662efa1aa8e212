// Library names in comments and strings are no includes: SDL.h, btBulletDynamicsCommon.h.
  #  include <DetourNavMesh.h>
