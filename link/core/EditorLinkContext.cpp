#include "link/core/EditorLinkContext.h"

#include <QDebug>
#include <QString>

#include <iostream>
#include <mutex>

LinkSession& zmqContext()
{
    static const std::unique_ptr<LinkSession> session = [] {
        std::unique_ptr<LinkSession> made = LinkSession::fromEnvironment(LinkSide::Editor);
        // A crowded command port is told in the editor's log.
        made->setWardenReporter(
            [](const std::string& line) { qWarning().noquote() << QString::fromStdString(line); });
        return made;
    }();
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
