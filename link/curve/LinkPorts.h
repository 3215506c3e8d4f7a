#pragma once
// The link's TCP ports on the loopback address. Tests move every port by one
// base offset (the environment variable BRINDLEWICK_PORT_OFFSET) so that test
// runs never meet each other or a running editor.
#include <string>

constexpr int kStartRequestPort = 5556;  // editor REQ -> plug-in REP: start a script
constexpr int kInformationPort = 5557;   // editor REQ -> plug-in REP: Photoshop lists
constexpr int kCommandServerPort = 5558; // plug-in REQ -> editor REP: notifications and services
constexpr int kCancelPort = 5559;        // editor REQ -> plug-in REP: cancel the running script
constexpr int kStatusPort = 5565;        // plug-in PUB -> editor SUB: plug-in status

// The offset from BRINDLEWICK_PORT_OFFSET, 0 when it is unset or not a number
// that keeps every port below 65536.
int portOffsetFromEnvironment();

// "tcp://127.0.0.1:" followed by the port moved by the offset.
std::string loopbackEndpoint(int port, int offset);

// Whether a server could bind the port on 127.0.0.1 now, tried as ZeroMQ
// binds (with SO_REUSEADDR, so that connections of an earlier server still
// closing do not count): false, with the system's reason ("Address already
// in use"), while another socket listens there.
bool loopbackPortFree(int port, std::string& reason);
