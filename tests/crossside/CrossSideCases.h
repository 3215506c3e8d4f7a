#pragma once

#include "base/values/ActionSelector.h"
#include "base/values/GradientData.h"

#include <QColor>

#include <string>
#include <vector>

// Values every cross-side test sends both ways: the edges of each field that
// a file can hold.

struct GradientCase
{
    std::string name;
    GradientData gradient;
};

struct ColorCase
{
    std::string name;
    int red, green, blue, alpha;
};

struct ActionCase
{
    std::string name;
    ActionSelector action;
};

// Every gradient here holds its stops in location order, as both readers
// leave them.
std::vector<GradientCase> gradientCases();
std::vector<ColorCase> colorCases();
std::vector<ActionCase> actionCases();
