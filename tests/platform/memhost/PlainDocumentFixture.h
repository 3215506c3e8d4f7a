#pragma once
// The host fixture (platform/memhost/HostFixture.h) of tests that play a
// command on a document and care for nothing in it: one document with a
// layer above its background, that layer selected. The host refuses such a
// command while no document is open.
inline constexpr char kPlainDocumentFixture[] = R"({"documents": [{"name": "Untitled-1",
    "layers": [{"name": "Background", "background": true}, {"name": "Layer 1"}], "selected": ["Layer 1"]}]})";
