#pragma once

class TypesRegistry;

// Gives the registry the factories of every parameter type built in this
// library: their settings, settings editors and parameters are then made by
// type id. The registry already holds each
// type's row (value type, editor name, flags); this plugs in the classes.
// The shared registry (TypesRegistry::instance()) calls it on first use; a
// registry made by hand calls it itself. Calling it again changes nothing.
void registerParameterTypeFactories(TypesRegistry& registry);
