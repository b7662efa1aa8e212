/*
 * Checks the JSON the tracer produces for watched object names, both as a string taken straight
 * from Line and as the lines Sample writes to a file. The first test builds a scene with
 * duplicates and looks at the numbered keys. The second passes sounds in through Heard between
 * samples and reads the temporary file back, so the order of Heard and Sample calls decides which
 * line a sound lands in.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Tracer.h"
#include "support/SceneFixture.h"

using nlohmann::json;

namespace {

class Lamp : public platform::Behaviour {};

// Every line the tracer wrote, parsed.
std::vector<json> Lines(std::FILE* file) {
    std::vector<json> lines;
    // The tracer leaves the position at the end of what it wrote, and a stream must be
    // repositioned between writing and reading, so without this nothing would be read back.
    std::rewind(file);
    // A record longer than 65535 characters would come back in pieces, and json::parse would throw
    // on the first of them.
    char buffer[65536];
    while (std::fgets(buffer, sizeof buffer, file)) lines.push_back(json::parse(buffer));
    return lines;
}

}  // namespace

TEST(Tracer, EachComponentShowsItsEnabledFlagAndASecondOfAClassOrOfANameIsNumbered) {
    test_support::SceneFixture world;
    world.Load([](platform::Scene& s) {
        auto& desk = s.CreateObject("Desk");
        desk.AddComponent<Lamp>();
        desk.AddComponent<Lamp>().SetEnabled(false);
        s.CreateObject("Desk").SetActive(false);
    });
    platform::Tracer tracer(nullptr, 0.5, {"Desk"});
    const json line = json::parse(tracer.Line(0, world.engine.scene()));
    const json& fields = line["objects"]["Desk"]["fields"];
    EXPECT_EQ(fields["Lamp"]["enabled"], true);
    EXPECT_EQ(fields["Lamp#2"]["enabled"], false);
    EXPECT_EQ(fields.size(), 2u);
    EXPECT_EQ(line["objects"]["Desk#2"]["active"], false);
    EXPECT_FALSE(line["objects"]["Desk#2"].contains("fields"));
}

TEST(Tracer, ASoundHeardGoesIntoTheNextLineWrittenAndOnlyThatOne) {
    test_support::SceneFixture world;
    world.Load([](platform::Scene& s) { s.CreateObject("Desk"); });
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    platform::Tracer tracer(file, 0.5, {"Desk"});
    const platform::Scene& scene = world.engine.scene();
    tracer.Sample(0, scene);
    tracer.Heard({.time = 0.2, .clip = "creak_1", .source = "Board", .position = {1, 0, 2}, .volume = 0.9f,
                  .pitch = 1.1f, .spatialBlend = 1});
    tracer.Heard({.time = 0.3, .clip = "toll", .volume = 0.8f});
    tracer.Sample(0.3, scene);  // before the interval: nothing is written, nothing is lost
    tracer.Sample(0.5, scene);
    tracer.Sample(1.0, scene);
    const std::vector<json> lines = Lines(file);
    std::fclose(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0]["sounds"].empty());
    ASSERT_EQ(lines[1]["sounds"].size(), 2u);
    const json& creak = lines[1]["sounds"][0];
    EXPECT_EQ(creak["t"], 0.2);
    EXPECT_EQ(creak["clip"], "creak_1");
    EXPECT_EQ(creak["source"], "Board");
    EXPECT_EQ(creak["position"], json({1.0, 0.0, 2.0}));
    // 0.9f widened to double is about 0.89999998, so the comparisons with 0.9 and 1.1 hold only if
    // the tracer shortens its floats before writing them.
    EXPECT_EQ(creak["volume"], 0.9);
    EXPECT_EQ(creak["pitch"], 1.1);
    EXPECT_EQ(creak["spatialBlend"], 1.0);
    EXPECT_EQ(lines[1]["sounds"][1]["source"], "");
    EXPECT_EQ(lines[1]["sounds"][1]["spatialBlend"], 0.0);
    EXPECT_TRUE(lines[2]["sounds"].empty());
}
