#pragma once

// The two layers every visual effect of the scene is added to.

class CEyecandyContainer;

extern CEyecandyContainer eyecandyback;  // effects drawn behind the players
extern CEyecandyContainer eyecandyfront; // effects drawn over the scene
