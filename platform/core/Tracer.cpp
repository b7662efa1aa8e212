/*
 * Turns the state of a scene into JSON text, one line per interval of game time. Sample decides
 * whether a line is due, has Line build it, writes it and then drops the sounds gathered since the
 * line before. Line picks the objects, rounds their poses and lets each live component report its
 * fields through a sink that writes into a JSON object.
 */
#include "platform/core/Tracer.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/FieldSink.h"
#include "platform/core/Scene.h"

namespace platform {

namespace {

class JsonFieldSink : public FieldSink {
public:
    explicit JsonFieldSink(nlohmann::json& target) : target_(target) {}
    void Field(std::string_view name, bool value) override { target_[std::string(name)] = value; }
    void Field(std::string_view name, int value) override { target_[std::string(name)] = value; }
    void Field(std::string_view name, float value) override { target_[std::string(name)] = Round(value); }
    void Field(std::string_view name, std::string_view value) override {
        target_[std::string(name)] = std::string(value);
    }
    void Field(std::string_view name, Vector3 value) override {
        target_[std::string(name)] = {Round(value.x), Round(value.y), Round(value.z)};
    }
    using FieldSink::Field;

    // Four decimals keep traces readable and stable against float noise.
    static double Round(float v) { return std::round(static_cast<double>(v) * 10000.0) / 10000.0; }

private:
    // Borrowed, so the object must outlive the sink and must not be moved from while fields are
    // still coming in.
    nlohmann::json& target_;
};

std::vector<const GameObject*> TracedObjects(const Scene& scene, const std::vector<std::string>& names) {
    std::vector<const GameObject*> out;
    // The player's body: its children (the foot trigger) carry the tag too.
    const GameObject* player = scene.FindWithTag("Player");
    for (const GameObject* o : scene.AllObjects()) {
        bool wanted = false;
        if (names.empty()) {
            wanted = o == player;
            for (const auto& c : o->components())
                if (!c->destroyed() && c->className() == "NavMeshAgent") wanted = true;
        } else {
            // Names must match in full. Objects sharing a listed name are all traced, and a name
            // nobody carries simply adds nothing.
            for (const auto& n : names) wanted = wanted || o->name() == n;
        }
        if (wanted) out.push_back(o);
    }
    return out;
}

}  // namespace

// An interval of zero, below zero or NaN becomes 0.5; Sample adds the interval until it has passed
// the current time, which a step of zero would never do.
Tracer::Tracer(std::FILE* out, double interval, std::vector<std::string> objectNames)
    : out_(out), interval_(interval > 0 ? interval : 0.5), names_(std::move(objectNames)) {}

std::string Tracer::Line(double gameTime, const Scene& scene) const {
    nlohmann::json line;
    line["t"] = std::round(gameTime * 1000.0) / 1000.0;
    nlohmann::json objects = nlohmann::json::object();
    for (const GameObject* o : TracedObjects(scene, names_)) {
        nlohmann::json entry;
        entry["tag"] = o->tag();
        Vector3 p = o->transform().position();
        entry["position"] = {JsonFieldSink::Round(p.x), JsonFieldSink::Round(p.y), JsonFieldSink::Round(p.z)};
        entry["yaw"] = JsonFieldSink::Round(o->transform().eulerAngles().y);
        entry["active"] = o->activeInHierarchy();
        nlohmann::json fields = nlohmann::json::object();
        for (const auto& c : o->components()) {
            if (c->destroyed()) continue;
            nlohmann::json own = nlohmann::json::object();
            // Written before the component reports, so a field that is itself called "enabled"
            // replaces this value.
            own["enabled"] = c->enabled();
            JsonFieldSink sink(own);
            c->ExposeFields(sink);
            // A second component of a class on the same object is "AudioSource#2", and so on.
            std::string key = c->className();
            for (int n = 2; fields.contains(key); ++n) key = c->className() + "#" + std::to_string(n);
            fields[key] = std::move(own);
        }
        // An object with no live component gets no "fields" entry at all.
        if (!fields.empty()) entry["fields"] = std::move(fields);
        // Objects that share a name are "Head", "Head#2" ... in creation order.
        std::string key = o->name();
        for (int n = 2; objects.contains(key); ++n) key = o->name() + "#" + std::to_string(n);
        objects[key] = std::move(entry);
    }
    line["objects"] = std::move(objects);
    nlohmann::json sounds = nlohmann::json::array();
    for (const PlayedSound& s : sounds_) {
        const auto round = JsonFieldSink::Round;
        sounds.push_back({{"t", std::round(s.time * 1000.0) / 1000.0},
                          {"clip", s.clip},
                          {"source", s.source},
                          {"position", {round(s.position.x), round(s.position.y), round(s.position.z)}},
                          {"volume", round(s.volume)},
                          {"pitch", round(s.pitch)},
                          {"spatialBlend", round(s.spatialBlend)}});
    }
    line["sounds"] = std::move(sounds);
    // Without an indent argument the dump holds no raw line break, as those inside strings are
    // escaped, so one record stays one line. A NaN or infinity comes out as null.
    return line.dump();
}

bool Tracer::Sample(double gameTime, const Scene& scene) {
    // The small tolerance lets a frame that falls short of the mark by rounding alone still count.
    // After a long frame only one line is written: with interval 0.5 and next_ at 0.5, a call at
    // 1.7 writes once and moves next_ to 2.0.
    if (!out_ || gameTime + 1e-7 < next_) return true;
    std::string text = Line(gameTime, scene);
    bool written = std::fprintf(out_, "%s\n", text.c_str()) >= 0;
    // Dropped even when the write failed, so the list does not carry over into the next line.
    sounds_.clear();
    while (next_ <= gameTime + 1e-7) next_ += interval_;
    // A buffered line fails only when a later one pushes it out; the error flag keeps that.
    return written && !std::ferror(out_);
}

}  // namespace platform
