#pragma once
#include "model/pickers/ActionSetInfoClass.h"
#include "model/pickers/FontFamilyInfo.h"

#include <QList>
#include <memory>

// Where the editor's copies of Photoshop's action sets and fonts come from.
// The plug-in link implements it with its information requests (fonts are
// request 1, action sets request 2) and their cached copies; tests install
// an InMemoryPhotoshopListsProvider. Called on the GUI thread only; a call
// may wait for the plug-in's reply.
class PhotoshopListsProvider
{
public:
    virtual ~PhotoshopListsProvider();

    // Photoshop's action sets in Photoshop's order: the plug-in's answer, or
    // the cached copy when the plug-in does not answer. False (out left
    // empty) when there is neither.
    virtual bool fetchActionSets(QList<ActionSetInfoClass>& out) = 0;
    // Photoshop's font families in order, with the same fallback.
    virtual bool fetchFonts(QList<FontFamilyInfo>& out) = 0;
};

// The process-wide provider; none at start, which makes both lists empty.
// Installing another one does not refill lists that already hold entries.
void setPhotoshopListsProvider(std::shared_ptr<PhotoshopListsProvider> provider);
std::shared_ptr<PhotoshopListsProvider> photoshopListsProvider();
