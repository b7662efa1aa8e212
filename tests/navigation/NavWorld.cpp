/*
 * Loads scene 0 with one box collider for each box of the house, then a trigger and an unmarked
 * shelf, and last whatever the caller's `extra` creates.
 */
#include "NavWorld.h"

#include <string>

#include "platform/physics/BoxCollider.h"

using platform::Vector3;

NavWorld::NavWorld(std::function<void(platform::Scene&)> extra) {
    world_.engine.scenes().Register(1, "Empty", [](platform::Scene&) {});
    world_.Load([extra](platform::Scene& s) {
        int n = 0;
        house::ForEachBox([&](Vector3 min, Vector3 max) {
            auto& o = s.CreateObject("Box" + std::to_string(n++));
            // Each box comes as two corners but is placed by its centre, so the midpoint becomes
            // the position and the difference the full size: corners at 0 and 4 give centre 2,
            // size 4.
            o.transform().SetPosition((min + max) * 0.5f);
            auto& box = o.AddComponent<platform::BoxCollider>();
            box.SetSize(max - min);
            box.navigationGeometry = true;
        });
        // Neither a trigger nor a collider left unmarked adds to the mesh.
        auto& trigger = s.CreateObject("Trigger");
        trigger.transform().SetPosition(Vector3(3, 0.5f, 4));
        auto& volume = trigger.AddComponent<platform::BoxCollider>();
        volume.SetTrigger(true);
        volume.navigationGeometry = true;
        auto& shelf = s.CreateObject("Shelf");
        shelf.transform().SetPosition(Vector3(3, 1.0f, 6));
        shelf.AddComponent<platform::BoxCollider>();
        if (extra) extra(s);
    });
}
