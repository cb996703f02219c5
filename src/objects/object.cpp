#include "objects/object.h"

#include "platform/sound_manifest.h"
#include "platform/gfx.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

// ---- CObject ---------------------------------------------------------------------------

CObject::CObject(gfxSprite* nspr, int16_t x, int16_t y)
    : networkid(g_iNextNetworkID++), ix(0), iy(0), collisionwidth(0), collisionheight(0), collisionoffsetx(0),
      collisionoffsety(0), framewidth(0), frameheight(0), fx(0.0f), fy(0.0f), velx(0.0f), vely(0.0f),
      sprite(nspr), state(0), dead(false) {
    xi(x);
    yi(y);
    if (sprite) {
        framewidth = static_cast<int16_t>(sprite->getWidth());
        frameheight = static_cast<int16_t>(sprite->getHeight());
    }
    collisionwidth = framewidth;
    collisionheight = frameheight;
}

void CObject::draw() {
    puts("CObject::draw() - NO!");
}

void CObject::update() {
    puts("CObject::update() - NO!");
}

bool CObject::collide(CPlayer*) {
    puts("CObject::collide() - NO!");
    return false;
}

void CObject::collide(IO_MovingObject*) {
    puts("CObject::collide() - NO!");
}

ObjectType CObject::getObjectType() {
    puts("CObject::getObjectType() - NO!");
    return OBJECT_NONE;
}

void CObject::xf(float f) {
    fx = f;
    ix = static_cast<int16_t>(f);
}

void CObject::xi(int16_t n) {
    ix = n;
    fx = n;
}

void CObject::yf(float f) {
    fy = f;
    iy = static_cast<int16_t>(f >= 0.0f ? f : f - 1.0f);
}

void CObject::yi(int16_t n) {
    iy = n;
    fy = n;
}

// ---- CObjectContainer ------------------------------------------------------------------

CObjectContainer::CObjectContainer() : objects{}, objects_cnt(0) {}

CObjectContainer::~CObjectContainer() {
    clean();
}

void CObjectContainer::add(CObject* object) {
    if (objects_cnt > kCapacity - 1) {
        delete object;
        return;
    }
    objects[objects_cnt++] = object;
}

void CObjectContainer::update() {
    for (int16_t i = 0; i < objects_cnt; i++)
        objects[i]->update();
}

void CObjectContainer::draw() {
    for (int16_t i = 0; i < objects_cnt; i++)
        objects[i]->draw();
}

void CObjectContainer::cleandeadobjects() {
    for (int16_t i = 0; i < objects_cnt; i++) {
        if (!objects[i]->dead) continue;
        delete objects[i];
        objects_cnt--;
        if (i != objects_cnt) objects[i] = objects[objects_cnt];
        i--; // examine the slot again: it holds the former last object now
    }
}

void CObjectContainer::clean() {
    for (int16_t i = 0; i < objects_cnt; i++) {
        delete objects[i];
        objects[i] = nullptr;
    }
    objects_cnt = 0;
}

int16_t CObjectContainer::countTypes(ObjectType type) {
    int16_t count = 0;
    for (int16_t i = 0; i < objects_cnt; i++)
        if (objects[i]->getObjectType() == type) count++;
    return count;
}

CObject* CObjectContainer::getRandomObject() {
    if (objects_cnt == 0) return nullptr;
    return objects[rand() % objects_cnt];
}

float CObjectContainer::getClosestObject(int16_t x, int16_t y, int16_t type) {
    float closest = 800.0f;
    for (int16_t i = 0; i < objects_cnt; i++) {
        if (objects[i]->getObjectType() != type) continue;
        const int16_t dx = static_cast<int16_t>(objects[i]->ix - x);
        const int16_t dy = static_cast<int16_t>(objects[i]->iy - y);
        const float distance = static_cast<float>(sqrt(static_cast<double>(dx * dx + dy * dy)));
        if (distance < closest) closest = distance;
    }
    return closest;
}

bool CObjectContainer::isBlockAt(int16_t x, int16_t y) {
    for (int16_t i = 0; i < objects_cnt; i++) {
        CObject* o = objects[i];
        if (o->getObjectType() == OBJECT_BLOCK && o->ix <= x && x < o->ix + o->framewidth && o->iy <= y &&
            y < o->iy + o->frameheight)
            return true;
    }
    return false;
}

// ---- IO_MovingObject -------------------------------------------------------------------

IO_MovingObject::IO_MovingObject(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed,
                                 int16_t iCollisionWidth, int16_t iCollisionHeight, int16_t iCollisionOffsetX,
                                 int16_t iCollisionOffsetY, int16_t iAnimationOffsetX,
                                 int16_t iAnimationOffsetY, int16_t iAnimationHeight, int16_t iAnimationWidth)
    : CObject(nspr, x, y), oldfx(0.0f), oldfy(0.0f), nextfy(0.0f), numframes(iNumSpr), drawframe(0),
      animationtimer(0), bounce(0.0f), animationspeed(aniSpeed), animationwidth(0), animationoffsetx(0),
      animationoffsety(0), inair(false), onice(false), objecttype(OBJECT_MOVING),
      movingobjecttype(MOVING_NONE), platform(nullptr), platformhitx(-1), platformhity(-1) {
    const int16_t spritewidth = static_cast<int16_t>(nspr ? nspr->getWidth() : 0);
    const int16_t spriteheight = static_cast<int16_t>(nspr ? nspr->getHeight() : 0);
    animationwidth = spritewidth;

    if (iAnimationWidth < 0)
        framewidth = static_cast<int16_t>(iNumSpr > 0 ? spritewidth / iNumSpr : spritewidth);
    else
        framewidth = iAnimationWidth;
    frameheight = iAnimationHeight < 0 ? spriteheight : iAnimationHeight;

    if (iCollisionWidth < 0) {
        collisionwidth = framewidth;
        collisionheight = frameheight;
        collisionoffsetx = 0;
        collisionoffsety = 0;
    } else {
        collisionwidth = iCollisionWidth;
        collisionheight = iCollisionHeight;
        collisionoffsetx = iCollisionOffsetX;
        collisionoffsety = iCollisionOffsetY;
    }

    if (iAnimationOffsetX >= 0) {
        animationoffsetx = iAnimationOffsetX;
        animationoffsety = iAnimationOffsetY;
    }
    drawframe = animationoffsetx;

    oldfx = fx;
    oldfy = fy - frameheight;
}

void IO_MovingObject::draw() {}

void IO_MovingObject::update() {}

bool IO_MovingObject::collide(CPlayer*) {
    dead = true;
    return false;
}

void IO_MovingObject::collide(IO_MovingObject*) {}

ObjectType IO_MovingObject::getObjectType() {
    return objecttype;
}

void IO_MovingObject::SideBounce() {}

float IO_MovingObject::BottomBounce() {
    return bounce;
}

void IO_MovingObject::collision_detection_map() {}

void IO_MovingObject::flipsidesifneeded() {}

bool IO_MovingObject::collision_detection_checksides() {
    return false;
}

void IO_MovingObject::KillObjectMapHazard() {}

// ---- IO_OverMapObject ------------------------------------------------------------------

IO_OverMapObject::IO_OverMapObject(gfxSprite* nspr, int16_t x, int16_t y, int16_t iNumSpr, int16_t aniSpeed)
    : CObject(nspr, x, y), numframes(iNumSpr), drawframe(0), animationtimer(0), animationwidth(0),
      animationspeed(aniSpeed), objecttype(OBJECT_OVERMAP) {
    const int16_t spritewidth = static_cast<int16_t>(nspr ? nspr->getWidth() : 0);
    animationwidth = spritewidth;
    framewidth = static_cast<int16_t>(iNumSpr > 0 ? spritewidth / iNumSpr : spritewidth);
    collisionwidth = framewidth;
}

void IO_OverMapObject::draw() {}

void IO_OverMapObject::update() {}

bool IO_OverMapObject::collide(CPlayer*) {
    return false;
}

void IO_OverMapObject::collide(IO_MovingObject*) {}

ObjectType IO_OverMapObject::getObjectType() {
    return objecttype;
}

// ---- Projectiles -----------------------------------------------------------------------

void removeifprojectile(IO_MovingObject*, bool, bool) {}
