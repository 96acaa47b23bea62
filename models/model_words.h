// The words of a model file's faults, in each language of the program. The
// checks in model_file.cpp pick a fault; these say it. Keys, values and
// numbers are the file's own and stay as written in every language.
#pragma once

#include <string_view>

#include "cockpit/texts.h"

namespace airlark::models {

struct ModelWords {
    // The message: FILE: key "K": VALUE PROBLEM; allowed: ALLOWED
    const char* key;        // before the quoted key
    const char* allowed;    // before what is allowed
    const char* is;         // before a type's noun: "is a string"
    const char* holds;      // the file as a whole: "holds an array"
    const char* notAModel;  // ... after it
    // A JSON value's type, as a noun.
    const char* typeNull;
    const char* typeObject;
    const char* typeArray;
    const char* typeString;
    const char* typeBoolean;
    const char* typeBinary;
    const char* typeNumber;
    const char* typeOther;
    // Problems of a key or value.
    const char* missing;
    const char* missingFormat;
    const char* notAirlark;
    const char* notWholeNumber;
    const char* newer;
    const char* unknown;
    const char* outOfRange;
    const char* notHalf;
    const char* notWhole;
    const char* controlCharacter;
    const char* layoutCharacter;  // a line separator or a direction override
    Phrase characters;            // "has 70 characters"
    // What is allowed.
    Phrase text;  // "text on one line, 1" ... "64 characters" (between: to)
    const char* to;
    Phrase halves;      // "a number of " UNIT ... " in steps of 0.5" (from, to between)
    const char* whole;  // "a whole number of " UNIT
    const char* from;
    const char* objectWithKeys;
    const char* theKeys;
    const char* anObject;  // the root: "a JSON object: {...}"
    // Faults of the file as a whole.
    const char* tooLarge;
    const char* atMost;  // "a model file of at most 1048576 bytes"
    Phrase notUtf8;      // "not UTF-8 text (byte " N ")"
    Phrase nulByte;      // "not UTF-8 text (a NUL byte at " N ")"
    const char* utf8;
    Phrase tooDeep;  // "nesting deeper than " N " levels"
    Phrase twice;    // "key " K " appears twice"
    const char* eachKeyOnce;
    Phrase syntax;           // where the library's message is English: "... (byte " N ")"
    const char* unreadable;  // its other faults (a number overflow); null: the library's
    const char* json;
    const char* cannotRead;
    const char* notRegular;
    const char* noSuchFile;  // ENOENT, EACCES: said in the language; others
    const char* noAccess;    // by the system's (English) text
    // The power set's values.
    const char* notTenth;  // "is not a multiple of 0.1"
    Phrase tenths;         // "a number of " UNIT ... " in steps of 0.1" (from, to between)
    const char* oneOf;     // "one of " the words
};

const ModelWords& ModelWordsOf(Language language);

// A unit of kModelKeys ("grams") in the language's words.
std::string_view UnitIn(std::string_view unit, Language language);

}  // namespace airlark::models
