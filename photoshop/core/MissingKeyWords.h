#pragma once
// What a user reads when the image editor's answer lacks a key a reader
// needs: one row a key, its words declared beside it, for every reader of the
// command core (the refusal words of KeepMissingKeyReason). A key that means
// one thing on one class of element and another on another has a row per
// class; a row of class 0 serves every class without its own.
#include "photoshop/core/DescriptorKey.h"

struct MissingKeyWords
{
    DescriptorKey key;
    // The class of the element asked for; 0 for any.
    DescriptorClassID asked;
    const char* words;
};

// The rows, in the order they are looked through.
const MissingKeyWords* missingKeyWordsBegin();
const MissingKeyWords* missingKeyWordsEnd();

// The words of key lacking in the answer for an element of class asked (0
// when not known): its row's for that class, else its row's of class 0;
// nullptr when it has none.
const char* missingKeyWords(DescriptorKeyID key, DescriptorClassID asked);

// An effect of a layer style by its key (the effect's key in 'Lefx' and its
// class) in words: "drop shadow", "pattern overlay"; nullptr for a key that
// is no effect's.
const char* effectWords(DescriptorKeyID key);
