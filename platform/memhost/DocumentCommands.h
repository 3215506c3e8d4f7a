#pragma once
// Which played events act on the active document, kept as data: with no
// document open the host answers each of them kHostErrNoDocument before any
// handler runs, as an image editor refuses a command that needs a document.
// That holds for events the host models and for those it only records.
//
// An event needs a document when its row in the host's event table
// (platform/photoshop/HostEvents.h) says so (filters, adjustments, Image and
// Canvas Size, crop and trim, smart objects, video layers and keyframes...),
// when its 'null' target is an element a document holds (a layer, a channel,
// a path, a video group), or when it is a menu item whose command's row says
// so (the Timeline and frame animation panel's menu items).
#include "platform/memhost/HostValue.h"
#include "platform/photoshop/ActionSuites.h"

class MemHost;

bool needsOpenDocument(const MemHost& host, DescriptorEventID event, const HostDescriptor* descriptor);
