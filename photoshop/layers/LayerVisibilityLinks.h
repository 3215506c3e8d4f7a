#pragma once
// Hide, show, link, unlink and select the linked layers of the selected
// layers: one event each, silently, whatever the number of selected layers.
// Each reports its outcome to its node once; any exception (no host in the
// editor) is reported as kErrBWer.
#include "base/catalogue/NodeInterface.h"

// 'Hd  ' and 'Shw ' with 'null' a list holding the selected layers.
OSErr PsHideLayers(NodeInterface* node);
OSErr PsShowLayers(NodeInterface* node);
// "linkSelectedLayers", "unlinkSelectedLayers", "selectLinkedLayers" with
// 'null' the selected layers.
OSErr PsLinkLayers(NodeInterface* node);
OSErr PsUnlinkLayers(NodeInterface* node);
OSErr PsSelectLinkedLayers(NodeInterface* node);
