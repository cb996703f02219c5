/*
 * Checks how the effect container adds, updates, draws and deletes what it holds. Probe effects
 * write each call, including their own deletion, to a log that the tests compare with the expected
 * sequence. The container owns added effects, and the log is declared before it so that the log
 * outlives it. An effect marked dead stays in place until cleandeadobjects runs.
 */
#include "platform/eyecandy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An effect that records what happens to it, and can act on its container mid-pass.
struct Probe : CEyecandy {
    explicit Probe(int nid, std::vector<std::string>* nlog, CEyecandyContainer* nspawninto = nullptr)
        : id(nid), log(nlog), spawninto(nspawninto) {}
    ~Probe() override { log->push_back("delete " + std::to_string(id)); }
    void update() override {
        log->push_back("update " + std::to_string(id));
        // Adding here changes the container in the middle of its own pass. The pointer is cleared
        // afterwards, so a probe spawns only once, and the child's id is its parent's plus 100.
        if (spawninto) {
            spawninto->add(new Probe(id + 100, log));
            spawninto = nullptr;
        }
        if (dieonupdate) dead = true;
    }
    void draw() override { log->push_back("draw " + std::to_string(id)); }

    int id;
    std::vector<std::string>* log;
    CEyecandyContainer* spawninto;
    bool dieonupdate = false;
};

// The cast is valid only for containers filled with nothing but probes.
std::vector<int> ids(const CEyecandyContainer& c) {
    std::vector<int> out;
    for (int i = 0; i < c.count; i++)
        out.push_back(static_cast<Probe*>(c.items[i])->id);
    return out;
}

TEST(EyecandyContainer, TheFullContainerDeletesTheNewEffect) {
    std::vector<std::string> log;
    CEyecandyContainer c;
    // Fills all 192 places; add returns the index each effect got, here 0 to 191.
    for (int i = 0; i < 192; i++)
        ASSERT_EQ(c.add(new Probe(i, &log)), i);
    testing::internal::CaptureStdout();
    // A refused effect is deleted by add itself, so the caller must not touch the pointer after a
    // -1.
    EXPECT_EQ(c.add(new Probe(999, &log)), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "eyecandy list full!\n");
    EXPECT_EQ(log.back(), "delete 999");
    EXPECT_EQ(c.count, 192);

    // Cleaning out one dead effect lowers the count to 191, so the next one lands at index 191 and
    // the container is full again.
    c.items[5]->dead = true;
    c.cleandeadobjects();
    EXPECT_EQ(c.add(new Probe(1000, &log)), 191);
    // A null effect: the full container still says so; one with room stores nothing.
    testing::internal::CaptureStdout();
    EXPECT_EQ(c.add(nullptr), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "eyecandy list full!\n");
    c.remove(0);
    EXPECT_EQ(c.add(nullptr), -1);
    EXPECT_EQ(c.count, 191);
}

TEST(EyecandyContainer, CleaningTheDeadFillsEachHoleWithTheLast) {
    // Holes are filled from the end, so the order is not kept. In the first row hole 1 takes
    // effect 4 and hole 2 takes effect 3. In the third, effect 4 moves into hole 0 but is dead
    // too, so the same place must be checked again and takes effect 3.
    struct Case {
        std::vector<bool> dead;
        std::vector<int> left;
    } cases[] = {
        {{false, true, true, false, false}, {0, 4, 3}}, // dead in a row
        {{false, false, false, true, true}, {0, 1, 2}}, // dead at the end
        {{true, false, false, false, true}, {3, 1, 2}}, // a dead one moved into a hole
        {{true, true, true}, {}},                       // all
        {{false, false, true}, {0, 1}},                 // the last: nothing moves
    };
    for (const Case& k : cases) {
        std::vector<std::string> log;
        CEyecandyContainer c;
        for (size_t i = 0; i < k.dead.size(); i++) {
            c.add(new Probe(int(i), &log));
            // Marked after the add, because add clears the mark.
            c.items[i]->dead = k.dead[i];
        }
        c.cleandeadobjects();
        EXPECT_EQ(ids(c), k.left);
    }
}

TEST(EyecandyContainer, PassesIncludeEffectsAddedDuringThem) {
    std::vector<std::string> log;
    CEyecandyContainer c;
    c.add(new Probe(1, &log, &c));
    Probe* dying = new Probe(2, &log);
    dying->dieonupdate = true;
    c.add(dying);
    // The pass must check the count again at each step: it starts with two effects and also
    // reaches 101, added while the first one was updating.
    c.update();
    EXPECT_EQ(log, (std::vector<std::string>{"update 1", "update 2", "update 101"}));

    // The effect that finished is drawn in this frame and gone from the next.
    log.clear();
    c.draw();
    c.cleandeadobjects();
    c.draw();
    EXPECT_EQ(log,
              (std::vector<std::string>{"draw 1", "draw 2", "draw 101", "delete 2", "draw 1", "draw 101"}));
}

TEST(EyecandyContainer, AddClearsTheDeadMarkAndCleanEmptiesEverything) {
    std::vector<std::string> log;
    CEyecandyContainer c;
    // Cleaning a container that never held anything must work too.
    c.clean();
    EXPECT_EQ(c.count, 0);
    Probe* p = new Probe(1, &log);
    // Marked before the add on purpose: a mark that survived would get the effect deleted at the
    // next clean-up.
    p->dead = true;
    c.add(p);
    EXPECT_FALSE(p->dead);
    c.add(new Probe(2, &log));
    c.clean();
    EXPECT_EQ(c.count, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"delete 1", "delete 2"}));
}

TEST(EyecandyContainer, TheBaseEffectOnlyReportsThatItRan) {
    CEyecandy base;
    testing::internal::CaptureStdout();
    base.draw();
    base.update();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CEyecandy::draw() - NO!\nCEyecandy::update() - NO!\n");
}

} // namespace
