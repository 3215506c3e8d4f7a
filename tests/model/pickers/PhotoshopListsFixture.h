#pragma once
#include "model/pickers/ActionSetList.h"
#include "model/pickers/FontLists.h"
#include "model/pickers/InMemoryPhotoshopListsProvider.h"

#include <gtest/gtest.h>
#include <memory>

// Installs an in-memory provider holding a few action sets and fonts, and
// empties the shared lists before and after each test.
class PhotoshopListsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        provider = std::make_shared<InMemoryPhotoshopListsProvider>();
        provider->setActionSets({
            ActionSetInfoClass(
                QStringLiteral("Default Actions"),
                {QStringLiteral("Vignette"), QStringLiteral("Frame Channel"), QStringLiteral("Wood Frame")}),
            ActionSetInfoClass(QStringLiteral("Mine"), {QStringLiteral("Resize"), QStringLiteral("Sharpen")}),
            ActionSetInfoClass(QStringLiteral("mine"), {QStringLiteral("Export"), QStringLiteral("resize")}),
        });
        provider->setFonts({
            {QStringLiteral("Arial"), {{QStringLiteral("Regular"), {}}, {QStringLiteral("Bold"), {}}}},
            {QStringLiteral("Tahoma"), {{QStringLiteral("Regular"), {}}}},
            {QStringLiteral("Symbols"), {}},
        });
        setPhotoshopListsProvider(provider);
        resetLists();
    }

    void TearDown() override
    {
        resetLists();
        setPhotoshopListsProvider(nullptr);
    }

    static void resetLists()
    {
        ActionSetList::instance()->clear();
        clearFontLists();
    }

    std::shared_ptr<InMemoryPhotoshopListsProvider> provider;
};
