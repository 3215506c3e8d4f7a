#pragma once
// The CURVE key pairs that authenticate the editor and the plug-in to each
// other. Both programs of one user read the same key file; whichever starts
// first creates it. A file that others can read, or that is not exactly what
// this class writes, is refused: a program without keys does not link.
#include <optional>
#include <string>

struct CurveKeyPair
{
    std::string publicKey; // Z85 text, 40 characters
    std::string secretKey; // Z85 text, 40 characters
};

class LinkKeys
{
public:
    CurveKeyPair editor;
    CurveKeyPair plugin;

    // The file's name inside the data folder.
    static const char* fileName();
    // The editor's data folder without Qt: the generic configuration location
    // ($XDG_CONFIG_HOME, else $HOME/.config) followed by
    // "/Brindlewick Software/Brindlewick". Empty when neither variable is set.
    static std::string defaultFolder();

    // Two fresh key pairs.
    static LinkKeys generate();

    // Reads the key file in folder, creating the folder and the file first
    // when there is none. Gives nothing, and the reason in whyNot, when the
    // file cannot be made or read, is readable by others, or is malformed.
    static std::optional<LinkKeys> loadOrCreate(const std::string& folder, std::string& whyNot);

    // The file's text and its parser; the parser checks every key's form and
    // that each public key belongs to its secret key.
    std::string toText() const;
    static std::optional<LinkKeys> parse(const std::string& text, std::string& whyNot);

    // A public key of the 40-character text form as its 32 bytes; empty when
    // the text is not a key.
    static std::string decodeKey(const std::string& z85);
};
