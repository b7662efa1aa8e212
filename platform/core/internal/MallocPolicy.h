#pragma once

namespace platform {

// How the game asks the C library to give memory back to the system. Both do nothing where the library
// is not glibc.

// From now on every block of 128 KB or more lies on pages of its own, handed back as soon as it is freed.
// Once and early is enough; calling it again changes nothing.
void ReturnLargeBlocksWhenFreed();

// Hands back the free pages inside every malloc arena: glibc gives back only the free space at an arena's
// top by itself.
void GiveBackFreedMemory();

}  // namespace platform
