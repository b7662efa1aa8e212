/*
 * Gives core tests a scene and a way to assert on the order of behaviour callbacks. Each Recorder
 * appends its id and the callback's name to the Journal it was given, so Recorders sharing one
 * Journal leave a single ordered list, queried with strings such as "a.Start". The Journal is held
 * by reference and must outlive its Recorders, OnDestroy included.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "support/SceneFixture.h"

struct CoreFixture : test_support::SceneFixture {
    CoreFixture() : SceneFixture(7) {}
    platform::Scene& scene() { return engine.scene(); }
};

// Records the lifecycle steps of every Recorder into one shared journal.
struct Journal {
    std::vector<std::string> entries;
    void Add(const std::string& who, const char* what) { entries.push_back(who + "." + what); }
    bool Has(const std::string& e) const {
        for (const auto& x : entries)
            if (x == e) return true;
        return false;
    }
    // Gives the first occurrence, or -1 if there is none. As -1 sorts before every real index, an
    // order check should also make sure the entry exists.
    int IndexOf(const std::string& e) const {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == e) return static_cast<int>(i);
        return -1;
    }
    int Count(const std::string& e) const {
        int n = 0;
        for (const auto& x : entries) n += x == e;
        return n;
    }
};

class Recorder : public platform::Behaviour {
public:
    Recorder(Journal& journal, std::string id) : journal_(journal), id_(std::move(id)) {}

protected:
    void Awake() override { journal_.Add(id_, "Awake"); }
    void OnEnable() override { journal_.Add(id_, "OnEnable"); }
    void Start() override { journal_.Add(id_, "Start"); }
    void Update() override { journal_.Add(id_, "Update"); }
    void LateUpdate() override { journal_.Add(id_, "LateUpdate"); }
    void OnDisable() override { journal_.Add(id_, "OnDisable"); }
    void OnDestroy() override { journal_.Add(id_, "OnDestroy"); }

private:
    Journal& journal_;
    std::string id_;
};
