/*
 * Checks the container that owns game objects, and the position, id and default behaviour of the
 * objects themselves. Probe objects write each update, draw and deletion to a log shared by the
 * test, so the order of calls and the moment of deletion can be compared as text. Objects are
 * handed over with add() and from then on belong to the container, which deletes them when they
 * are rejected, cleaned out or still held at its own destruction.
 */
#include "objects/object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An object that records what happens to it, and can add to its container mid-pass.
struct Probe : CObject {
    // The log must outlive the probe, whose destructor still writes to it. The tests therefore
    // declare the log before the container, so that it is destroyed after it.
    Probe(int nid, std::vector<std::string>* nlog, ObjectType ntype = OBJECT_MOVING, int16_t x = 0,
          int16_t y = 0)
        : CObject(nullptr, x, y), id(nid), log(nlog), type(ntype) {}
    ~Probe() override { log->push_back("delete " + std::to_string(id)); }
    void update() override {
        log->push_back("update " + std::to_string(id));
        if (spawninto) {
            spawninto->add(new Probe(id + 100, log));
            // Cleared after one use, so a probe adds a single child; the child has no target of
            // its own and adds none.
            spawninto = nullptr;
        }
    }
    void draw() override { log->push_back("draw " + std::to_string(id)); }
    bool collide(CPlayer*) override { return false; }
    void collide(IO_MovingObject*) override {}
    ObjectType getObjectType() override { return type; }

    int id;
    std::vector<std::string>* log;
    ObjectType type;
    CObjectContainer* spawninto = nullptr;
};

// The base bodies, reachable only through a class that keeps them.
struct Bare : CObject {
    Bare() : CObject(nullptr, 0, 0) {}
};

// Lists the ids in slot order. Every object in the container must be a Probe, as the cast is
// unchecked.
std::vector<int> ids(const CObjectContainer& c) {
    std::vector<int> out;
    for (int i = 0; i < c.objects_cnt; i++)
        out.push_back(static_cast<Probe*>(c.objects[i])->id);
    return out;
}

TEST(ObjectContainer, AnEmptyContainerAnswersItsDefaults) {
    CObjectContainer c;
    EXPECT_EQ(c.getRandomObject(), nullptr);
    EXPECT_EQ(c.countTypes(OBJECT_MOVING), 0);
    // With nothing to find, the result is the search limit of 800 itself.
    EXPECT_FLOAT_EQ(c.getClosestObject(10, 10, OBJECT_MOVING), 800.0f);
    EXPECT_FALSE(c.isBlockAt(0, 0));
}

TEST(ObjectContainer, TheFullContainerDeletesTheNewObject) {
    std::vector<std::string> log;
    {
        CObjectContainer c;
        for (int i = 0; i < 300; i++)
            ASSERT_TRUE(c.add(new Probe(i, &log)));
        ASSERT_EQ(c.objects_cnt, 300);
        // The container holds 300 objects. A refused object is deleted inside add(), so the caller
        // must not use or delete it after a false result.
        EXPECT_FALSE(c.add(new Probe(300, &log)));
        EXPECT_EQ(c.objects_cnt, 300);
        ASSERT_EQ(log, std::vector<std::string>{"delete 300"});
        EXPECT_EQ(static_cast<Probe*>(c.objects[299])->id, 299);
    }
    EXPECT_EQ(log.size(), 301u); // the destructor deleted the 300 held objects
}

TEST(ObjectContainer, CleaningDeadObjectsFillsEachHoleWithTheLastObject) {
    std::vector<std::string> log;
    CObjectContainer c;
    for (int i = 0; i < 6; i++)
        c.add(new Probe(i, &log));
    for (int i : {0, 1, 5})
        c.objects[i]->dead = true;

    // The hole is checked again after it is filled. Slot 0 loses 0 and receives 5, which is dead
    // too, so 5 goes next and 4 takes its place. Slot 1 then loses 1 and receives 3, leaving 4, 3,
    // 2.
    c.cleandeadobjects();

    EXPECT_EQ(ids(c), (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(log, (std::vector<std::string>{"delete 0", "delete 5", "delete 1"}));
}

TEST(ObjectContainer, PassesReachObjectsAddedDuringThem) {
    std::vector<std::string> log;
    CObjectContainer c;
    c.add(new Probe(1, &log));
    c.add(new Probe(2, &log));
    static_cast<Probe*>(c.objects[0])->spawninto = &c;

    // Probe 1 adds probe 101 while the pass is running, and the new object is still updated in
    // that same pass, after probe 2.
    c.update();
    c.draw();

    EXPECT_EQ(log, (std::vector<std::string>{"update 1", "update 2", "update 101", "draw 1", "draw 2",
                                             "draw 101"}));
}

TEST(ObjectContainer, CleanDeletesEverythingAndEmpties) {
    std::vector<std::string> log;
    CObjectContainer c;
    c.add(new Probe(1, &log));
    c.add(new Probe(2, &log));
    c.clean();
    EXPECT_EQ(c.objects_cnt, 0);
    // The slots are set to null as well as the count to 0, so no pointer to a deleted object stays
    // behind.
    EXPECT_EQ(c.objects[0], nullptr);
    EXPECT_EQ(c.objects[1], nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"delete 1", "delete 2"}));
}

TEST(ObjectContainer, QueriesByTypeAndPosition) {
    std::vector<std::string> log;
    CObjectContainer c;
    c.add(new Probe(1, &log, OBJECT_COIN, 100, 100));
    c.add(new Probe(2, &log, OBJECT_EGG, 13, 14));
    c.add(new Probe(3, &log, OBJECT_COIN, 40, 50));
    c.add(new Probe(4, &log, OBJECT_COIN, 900, 10));

    EXPECT_EQ(c.countTypes(OBJECT_COIN), 3);
    EXPECT_EQ(c.countTypes(OBJECT_FLAG), 0);
    // Nearest coin to (10, 10) is (40, 50): the egg at (13, 14) is of another type.
    EXPECT_FLOAT_EQ(c.getClosestObject(10, 10, OBJECT_COIN), 50.0f);
    // Only distances below 800 count.
    EXPECT_FLOAT_EQ(c.getClosestObject(900, 810, OBJECT_COIN), 800.0f);

    // A fixed seed makes the picks repeatable, but only their range is checked, not which objects
    // come up.
    srand(7);
    for (int i = 0; i < 20; i++) {
        CObject* o = c.getRandomObject();
        ASSERT_NE(o, nullptr);
        EXPECT_GE(static_cast<Probe*>(o)->id, 1);
        EXPECT_LE(static_cast<Probe*>(o)->id, 4);
    }
}

TEST(Object, PositionSettersKeepBothCoordinates) {
    Bare o;
    const struct {
        float y;
        int16_t iy;
    } ys[] = {{-1.0f, -2}, {-0.5f, -1}, {0.0f, 0}, {12.7f, 12}};
    // A negative y is cut to a whole number and then lowered by one, so -0.5 gives -1 and -1 gives
    // -2. The x setter only cuts, so -0.5 gives 0 there.
    for (const auto& c : ys) {
        o.yf(c.y);
        EXPECT_EQ(o.iy, c.iy) << c.y;
        EXPECT_FLOAT_EQ(o.fy, c.y);
    }
    o.xf(-0.5f);
    EXPECT_EQ(o.ix, 0);
    o.xf(639.9f);
    EXPECT_EQ(o.ix, 639);
    o.xi(-3);
    EXPECT_FLOAT_EQ(o.fx, -3.0f);
    o.yi(7);
    EXPECT_FLOAT_EQ(o.fy, 7.0f);
}

TEST(Object, ConstructionTakesTheNextIdAndStartsAlive) {
    Bare a;
    Bare b;
    // Compared with each other, not with fixed numbers, because objects made earlier in the run
    // have already used up ids.
    EXPECT_EQ(b.networkid, a.networkid + 1);
    EXPECT_EQ(a.GetState(), 0);
    EXPECT_FALSE(a.GetDead());
    EXPECT_FLOAT_EQ(a.velx, 0.0f);
}

TEST(Object, TheBaseBodiesOnlyReportThatTheyRan) {
    Bare o;
    testing::internal::CaptureStdout();
    o.draw();
    o.update();
    // The cast picks the overload, since a plain nullptr would fit both versions of collide().
    const bool touched = o.collide(static_cast<CPlayer*>(nullptr));
    o.collide(static_cast<IO_MovingObject*>(nullptr));
    const ObjectType type = o.getObjectType();
    // Capturing ends before the first check, so that failure messages reach the console and not
    // the captured text.
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_FALSE(touched);
    EXPECT_EQ(type, OBJECT_NONE);
    EXPECT_EQ(out, "CObject::draw() - NO!\nCObject::update() - NO!\nCObject::collide() - NO!\n"
                   "CObject::collide() - NO!\nCObject::getObjectType() - NO!\n");
    EXPECT_FALSE(o.GetDead());
}

} // namespace
