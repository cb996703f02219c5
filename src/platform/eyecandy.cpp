// The effect container that updates and draws the effects of one layer.

#include "platform/eyecandy.h"

#include <cstdio>

void CEyecandy::draw() {
    printf("CEyecandy::draw() - NO!\n");
}

void CEyecandy::update() {
    printf("CEyecandy::update() - NO!\n");
}

CEyecandyContainer::CEyecandyContainer() : count(0) {
    for (CEyecandy*& item : items)
        item = nullptr;
}

CEyecandyContainer::~CEyecandyContainer() {
    clean();
}

int16_t CEyecandyContainer::add(CEyecandy* ec) {
    if (count >= kCapacity) {
        delete ec;
        printf("eyecandy list full!\n");
        return -1;
    }
    if (!ec) return -1; // a null entry would be called on every pass
    items[count] = ec;
    ec->dead = false;
    return count++;
}

void CEyecandyContainer::update() {
    for (int16_t i = 0; i < count; i++)
        items[i]->update();
}

void CEyecandyContainer::draw() {
    for (int16_t i = 0; i < count; i++)
        items[i]->draw();
}

void CEyecandyContainer::cleandeadobjects() {
    int16_t i = 0;
    while (i < count) {
        if (items[i]->dead)
            remove(i); // the last live effect now sits at i and is examined next
        else
            i++;
    }
}

void CEyecandyContainer::remove(int16_t i) {
    if (i < 0 || i >= count) return;
    delete items[i];
    count--;
    if (i != count) items[i] = items[count];
}

void CEyecandyContainer::clean() {
    for (int16_t i = 0; i < count; i++) {
        delete items[i];
        items[i] = nullptr;
    }
    count = 0;
}
