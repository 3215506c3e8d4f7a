#pragma once

class BaseNodePortData;
class BaseNodePortDataEditor;
class TypesRegistry;

// Gives every value type's row of the registry the factory of its port-data
// editor (Sequence and Search included; theirs show no widgets). The shared
// registry (TypesRegistry::instance()) calls it on first use; a registry
// made by hand calls it itself. Calling it again changes nothing.
void registerPortDataEditors(TypesRegistry& registry);

// A new editor of the value's type holding that value, owned by the caller;
// null for a value of a type without an editor class.
BaseNodePortDataEditor* createPortDataEditor(const BaseNodePortData& value);
