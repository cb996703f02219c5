#pragma once

// NOTE: the effect base sits with the platform, below the map, because the map keeps its
// animated tiles as effects; the effects that need the map or the players, and the effect
// layers, stand above the map in effects/.

#include <cstdint>

// Base of every visual effect: something that is only shown, never collides and never
// changes the game. Each effect is owned by exactly one CEyecandyContainer.
class CEyecandy {
  public:
    CEyecandy() = default;
    virtual ~CEyecandy() = default;
    CEyecandy(const CEyecandy&) = delete;
    CEyecandy& operator=(const CEyecandy&) = delete;

    // Called once per frame by the container's draw pass; draws onto blitdest and changes
    // no state of the effect. NOTE: the base must never run; it only reports that it did.
    virtual void draw();
    // Called once per frame by the container's update pass; advances the effect and may set
    // `dead` when it has finished (it is still drawn in that frame and deleted at the
    // container's next cleandeadobjects). May add effects to other containers.
    virtual void update();

    bool dead = false;
};

// A fixed-capacity owning list of effects. Entries 0 .. count - 1 are live; removal fills
// the hole with the last live effect, so the order is not kept.
class CEyecandyContainer {
  public:
    static constexpr int16_t kCapacity = 192;

    CEyecandyContainer();
    ~CEyecandyContainer();
    CEyecandyContainer(const CEyecandyContainer&) = delete;
    CEyecandyContainer& operator=(const CEyecandyContainer&) = delete;

    // Takes ownership in every case. Answers the index the effect was stored at, or -1
    // (the effect deleted, "eyecandy list full!" printed) when all 192 entries are taken.
    int16_t add(CEyecandy* ec);

    // Passes re-read count before every step, so effects added during a pass take part in it.
    void update();
    void draw();

    void cleandeadobjects();
    void remove(int16_t i);
    void clean();

    CEyecandy* items[kCapacity];
    int16_t count;
};
