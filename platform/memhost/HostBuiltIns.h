#pragma once
// What every MemHost knows from the start: documents, layers and the
// background layer as reference elements, and the events that select,
// delete, hide, show, set and make them and read properties ('getd').
class MemHost;

void registerDocumentResolvers(MemHost& host);
void registerDocumentEvents(MemHost& host);
void registerMakeEvents(MemHost& host);
// The application, its action sets and their actions (HostApplication.h).
void registerApplicationResolvers(MemHost& host);
// Channels and layer masks (HostChannels.h): their resolver and the channel
// forms of the events, handing on every other form to the handler before.
void registerChannelModel(MemHost& host);
// The script events (HostScripting.h).
void registerScriptEvents(MemHost& host);
// Copy, the pastes, Clear, Flatten Image, find and replace in text layers
// and moving layers by an offset (HostClipboard.h, EditEvents.cpp).
void registerEditEvents(MemHost& host);
