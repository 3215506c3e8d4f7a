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
// 'Opn ' of the host's files and 'Cls ' (HostDocumentFiles.cpp).
void registerDocumentFileEvents(MemHost& host);
// Live-shape changes of shape layers (HostShapes.h).
void registerShapeEvents(MemHost& host);
