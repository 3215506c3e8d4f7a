/*
 * Loads the link's two CURVE key pairs from a private text file, making that file first when there
 * is none. One read, with its checks on the file, serves both an existing file and one just made,
 * and the text then passes through the parser before any key is returned. A single table of key
 * names drives both writing and parsing, so the two cannot disagree about the format. Failures
 * come back as an empty result with the reason in whyNot.
 */
#include "link/curve/LinkKeys.h"

#include <zmq.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/waits/InterruptedWaits.h"

namespace {

// Z85 writes 4 bytes as 5 characters, so 32 bytes become 32 / 4 * 5 = 40. Buffers that ZeroMQ
// fills with this form need one more for the terminating zero.
constexpr std::size_t kKeyTextLength = 40; // Z85 form of a 32-byte key
constexpr std::size_t kKeyByteLength = 32;
constexpr off_t kMaximumFileSize = 4096; // the real file is about 250 bytes
constexpr mode_t kPrivateFileMode = 0600;
constexpr mode_t kPrivateFolderMode = 0700;
// The permission bits of group and others: mode 0640 leaves 040 under this mask and is refused,
// 0600 leaves 0.
constexpr mode_t kOthersAccess = 077;

const char* const kHeader =
    "# Brindlewick link keys. Keep this file private: it lets programs join the link.\n";

// Ties a name in the file to one string of LinkKeys in two steps: pair picks the key pair, then
// field picks the public or secret half of it.
struct KeyLine
{
    const char* name;
    std::string CurveKeyPair::*field;
    CurveKeyPair LinkKeys::*pair;
};

// The order here is the order of the lines in a new file and decides which missing key is reported
// first; parsing accepts the lines in any order.
const KeyLine kKeyLines[] = {
    {"editor-public", &CurveKeyPair::publicKey, &LinkKeys::editor},
    {"editor-secret", &CurveKeyPair::secretKey, &LinkKeys::editor},
    {"plugin-public", &CurveKeyPair::publicKey, &LinkKeys::plugin},
    {"plugin-secret", &CurveKeyPair::secretKey, &LinkKeys::plugin},
};

// Reads errno, so it must be called before another library call can change it.
std::string errnoText(const std::string& what, const std::string& path)
{
    return what + " \"" + path + "\": " + std::strerror(errno);
}

CurveKeyPair newKeyPair()
{
    char publicKey[kKeyTextLength + 1];
    char secretKey[kKeyTextLength + 1];
    zmq_curve_keypair(publicKey, secretKey);
    return {publicKey, secretKey};
}

// Derives the public key from the secret one and compares the texts, which catches a file whose
// lines are each valid but come from different pairs.
bool publicKeyMatches(const CurveKeyPair& pair)
{
    char derived[kKeyTextLength + 1];
    if (zmq_curve_public(derived, pair.secretKey.c_str()) != 0)
        return false;
    return pair.publicKey == derived;
}

// mkdir -p with private modes for the folders it makes.
bool makeFolders(const std::string& folder, std::string& whyNot)
{
    std::string partial;
    std::size_t start = 0;
    // For "/a/b" the prefixes are "", "/a" and "/a/b"; the empty one is skipped, and start then
    // becomes 5, past the size of 4, which ends the loop.
    while (start <= folder.size()) {
        std::size_t slash = folder.find('/', start);
        if (slash == std::string::npos)
            slash = folder.size();
        partial = folder.substr(0, slash);
        start = slash + 1;
        if (partial.empty())
            continue;
        // EEXIST is also what mkdir gives for a plain file of that name, so the check after the
        // loop decides whether the whole path really is a folder.
        if (mkdir(partial.c_str(), kPrivateFolderMode) != 0 && errno != EEXIST) {
            whyNot = errnoText("cannot create the folder", partial);
            return false;
        }
    }
    struct stat info;
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        whyNot = "\"" + folder + "\" is not a folder";
        return false;
    }
    return true;
}

bool writeAll(int fd, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        // A write may take only part of the text; the next round goes on from the first byte not
        // yet written.
        const ssize_t n = waits::write(fd, text.data() + written, text.size() - written);
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Missing is kept apart from Refused because only a missing file may be created; a refused one is
// left as it is.
enum class ReadResult
{
    Read,
    Missing,
    Refused
};

ReadResult readKeyFile(const std::string& path, std::string& text, std::string& whyNot)
{
    // Non-blocking, so that a FIFO under the key file's name is refused below
    // instead of keeping the link's first socket waiting for a writer.
    int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A symbolic link under this name fails with ELOOP because of O_NOFOLLOW, even when its
        // target is absent, so it counts as refused and not as missing.
        if (errno == ENOENT)
            return ReadResult::Missing;
        whyNot = errnoText("cannot open the key file", path);
        return ReadResult::Refused;
    }
    struct stat info;
    ReadResult result = ReadResult::Refused;
    // The checks look at the open descriptor, not the path, so they hold for the very file that is
    // read below even if the name is replaced meanwhile.
    if (fstat(fd, &info) != 0) {
        whyNot = errnoText("cannot examine the key file", path);
    } else if (!S_ISREG(info.st_mode)) {
        whyNot = "the key file \"" + path + "\" is not a regular file";
    } else if (info.st_uid != geteuid()) {
        whyNot = "the key file \"" + path + "\" belongs to another user";
    } else if ((info.st_mode & kOthersAccess) != 0) {
        whyNot = "the key file \"" + path + "\" is accessible to other users (it must have mode 0600)";
    } else if (info.st_size > kMaximumFileSize) {
        whyNot = "the key file \"" + path + "\" is too large";
    } else {
        // The size was bounded just above, so this allocates at most 4096 bytes. An empty file
        // reads as empty text, which the parser rejects for its first missing key.
        std::vector<char> buffer(static_cast<std::size_t>(info.st_size));
        std::size_t got = 0;
        while (got < buffer.size()) {
            const ssize_t n = waits::read(fd, buffer.data() + got, buffer.size() - got);
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        if (got != buffer.size()) {
            whyNot = errnoText("cannot read the key file", path);
        } else {
            text.assign(buffer.begin(), buffer.end());
            result = ReadResult::Read;
        }
    }
    close(fd);
    return result;
}

// Writes a new key file under a temporary name and links it to its final
// name, so that a reader never sees half a file and two programs starting at
// once never overwrite each other: the one whose link fails reads the other's.
bool createKeyFile(const std::string& folder, const std::string& path, std::string& whyNot)
{
    // The temporary file lies in the same folder because a hard link cannot cross file systems.
    std::string temporary = folder + "/.LinkKeys.XXXXXX";
    // mkstemp replaces the X characters in place, so it needs a writable, zero-terminated copy.
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    // mkstemp makes the file with mode 0600 at most.
    int fd = mkstemp(name.data());
    if (fd < 0) {
        whyNot = errnoText("cannot create a key file in", folder);
        return false;
    }
    temporary = name.data();
    const std::string text = LinkKeys::generate().toText();
    // The data is flushed before the final name exists, so that name does not lead to unwritten
    // content. The chain stops at the first failure, leaving its errno for the message.
    bool ok = fchmod(fd, kPrivateFileMode) == 0 && writeAll(fd, text) && fsync(fd) == 0;
    if (!ok)
        whyNot = errnoText("cannot write the key file", temporary);
    if (close(fd) != 0 && ok) {
        whyNot = errnoText("cannot write the key file", temporary);
        ok = false;
    }
    // EEXIST counts as success: another program's file stands there, and the keys generated here
    // are dropped.
    if (ok && link(temporary.c_str(), path.c_str()) != 0 && errno != EEXIST) {
        whyNot = errnoText("cannot create the key file", path);
        ok = false;
    }
    // After a successful link the file lives on under its final name; otherwise this removes it.
    unlink(temporary.c_str());
    return ok;
}

} // namespace

const char* LinkKeys::fileName()
{
    return "LinkKeys";
}

std::string LinkKeys::defaultFolder()
{
    std::string base;
    // A relative or empty XDG_CONFIG_HOME is passed over in favour of HOME. With neither usable
    // the result is empty, which loadOrCreate refuses.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
        base = config;
    else if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        base = std::string(home) + "/.config";
    else
        return {};
    return base + "/Brindlewick Software/Brindlewick";
}

LinkKeys LinkKeys::generate()
{
    LinkKeys keys;
    keys.editor = newKeyPair();
    keys.plugin = newKeyPair();
    return keys;
}

std::string LinkKeys::toText() const
{
    std::string text = kHeader;
    for (const KeyLine& line : kKeyLines)
        text += std::string(line.name) + "=" + (this->*line.pair).*line.field + "\n";
    return text;
}

std::optional<LinkKeys> LinkKeys::parse(const std::string& text, std::string& whyNot)
{
    LinkKeys keys;
    bool seen[std::size(kKeyLines)] = {};
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t equals = line.find('=');
        const std::string name = line.substr(0, equals);
        bool known = false;
        for (std::size_t i = 0; i < std::size(kKeyLines); ++i) {
            // A line without "=" matches no entry and ends up as unknown. The test must come
            // before the substr below, since npos + 1 wraps to 0 and would take the whole line as
            // the value.
            if (equals == std::string::npos || name != kKeyLines[i].name)
                continue;
            const std::string value = line.substr(equals + 1);
            if (seen[i]) {
                whyNot = "the key file names " + name + " twice";
                return std::nullopt;
            }
            if (value.size() != kKeyTextLength || decodeKey(value).empty()) {
                whyNot = "the key file's " + name + " is not a key";
                return std::nullopt;
            }
            (keys.*kKeyLines[i].pair).*kKeyLines[i].field = value;
            seen[i] = true;
            known = true;
        }
        if (!known) {
            whyNot = "the key file holds an unknown line";
            return std::nullopt;
        }
    }
    for (std::size_t i = 0; i < std::size(kKeyLines); ++i) {
        if (!seen[i]) {
            whyNot = std::string("the key file lacks ") + kKeyLines[i].name;
            return std::nullopt;
        }
    }
    // Runs only once all four keys are known to be present and decodable.
    if (!publicKeyMatches(keys.editor) || !publicKeyMatches(keys.plugin)) {
        whyNot = "a public key of the key file does not belong to its secret key";
        return std::nullopt;
    }
    return keys;
}

// Gives the 32 raw bytes, or an empty string for text that is not a key. The bytes may include
// zeros, so the length is passed explicitly.
std::string LinkKeys::decodeKey(const std::string& z85)
{
    if (z85.size() != kKeyTextLength)
        return {};
    uint8_t bytes[kKeyByteLength];
    if (!zmq_z85_decode(bytes, z85.c_str()))
        return {};
    return std::string(reinterpret_cast<const char*>(bytes), kKeyByteLength);
}

std::optional<LinkKeys> LinkKeys::loadOrCreate(const std::string& folder, std::string& whyNot)
{
    if (folder.empty()) {
        whyNot = "there is no data folder for the key file";
        return std::nullopt;
    }
    const std::string path = folder + "/" + fileName();
    std::string text;
    ReadResult result = readKeyFile(path, text, whyNot);
    if (result == ReadResult::Missing) {
        if (!makeFolders(folder, whyNot) || !createKeyFile(folder, path, whyNot))
            return std::nullopt;
        // Reads back even a file made here, so programs starting together all end up with the keys
        // that got the final name.
        result = readKeyFile(path, text, whyNot);
        if (result == ReadResult::Missing)
            whyNot = "the key file \"" + path + "\" vanished after it was made";
    }
    if (result != ReadResult::Read)
        return std::nullopt;
    std::optional<LinkKeys> keys = parse(text, whyNot);
    // The parser does not know the path, so it is added to its reason here.
    if (!keys)
        whyNot += " (\"" + path + "\")";
    return keys;
}
