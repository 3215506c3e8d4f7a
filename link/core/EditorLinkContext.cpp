#include "link/core/EditorLinkContext.h"

#include <iostream>
#include <mutex>

LinkSession& zmqContext()
{
    static const std::unique_ptr<LinkSession> session = LinkSession::fromEnvironment(LinkSide::Editor);
    return *session;
}

bool reportLinkRefusal(const LinkSession& session)
{
    if (session.canLink())
        return true;
    static std::once_flag reported;
    std::call_once(reported, [&session] {
        std::cerr << "The link to the plug-in is off: " << session.whyNotLinked() << std::endl;
    });
    return false;
}
