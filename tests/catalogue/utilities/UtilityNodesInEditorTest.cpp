// The clipboard and output nodes in the editor: its node models over the
// services its command server answers the plug-in with, so the clipboard is
// the application's own and a line reaches the output window's signal.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include "catalogue/utilities/UtilityNodeTypes.h"
#include "link/core/SessionValueServices.h"
#include "link/gui/GuiCommandServices.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/types/NodeDataClasses.h"
#include "tests/catalogue/support/ValueNodeCases.h"
#include "tests/link/support/LinkTestSupport.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace {
class UtilityNodesInEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureParameterTypes();
        installSessionValueServices(m_services);
    }
    void TearDown() override
    {
        removeSessionValueServices();
        QGuiApplication::clipboard()->clear();
    }

    static void setClipboard(const QList<QUrl>& urls, const QImage& image)
    {
        auto* data = new QMimeData;
        if (!urls.isEmpty()) {
            data->setUrls(urls);
        }
        if (!image.isNull()) {
            data->setImageData(image);
        }
        QGuiApplication::clipboard()->setMimeData(data);
    }

    // Output 0 of a fresh node of the type in the editor's own model.
    static QVariant editorResult(const std::string& identifier, int index = 0)
    {
        const std::vector<NodeDescription> types = clipboardNodeTypes();
        const auto node = prototypeFromDescription(describedType(types, identifier))->clone(false);
        if (node->parameterCount() > 0) {
            node->parameter(0)->setValue<int>(index);
        }
        const auto data = node->outData(static_cast<QtNodes::PortIndex>(node->firstDeclaredOutput()));
        if (const auto text = std::dynamic_pointer_cast<StringNodeData>(data)) {
            return text->value();
        }
        if (const auto boolean = std::dynamic_pointer_cast<BooleanNodeData>(data)) {
            return boolean->value();
        }
        if (const auto integer = std::dynamic_pointer_cast<IntegerNodeData>(data)) {
            return integer->value();
        }
        return {};
    }

    std::unique_ptr<LinkSession> m_session =
        linktest::makeSession(LinkSide::Editor, linktest::testKeys(), linktest::freePortOffset());
    GuiCommandServices m_services{*m_session};
};
} // namespace

TEST_F(UtilityNodesInEditor, ClipboardNodesReadTheApplicationsClipboard)
{
    struct Case
    {
        const char* identifier;
        int index;
        QVariant expected;
    };
    const auto expectAll = [](const char* clipboard, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            EXPECT_EQ(editorResult(c.identifier, c.index), c.expected) << clipboard << ": " << c.identifier;
        }
    };
    QGuiApplication::clipboard()->clear();
    expectAll("empty", {{"ClipboardHasFileList", 0, false},
                        {"GetClipboardFileListCount", 0, 0},
                        {"GetClipboardFileName", 0, QString()},
                        {"ClipboardHasImage", 0, false},
                        {"GetClipboardImageWidth", 0, 0},
                        {"GetClipboardImageHeight", 0, 0}});

    setClipboard({QUrl::fromLocalFile("/p/a.jpg"), QUrl::fromLocalFile("/p/b c.png"), QUrl::fromLocalFile("/q/d")},
                 QImage());
    expectAll("three files", {{"ClipboardHasFileList", 0, true},
                              {"GetClipboardFileListCount", 0, 3},
                              {"GetClipboardFileName", 0, QStringLiteral("/p/a.jpg")},
                              {"GetClipboardFileName", 1, QStringLiteral("/p/b c.png")},
                              {"GetClipboardFileName", 2, QStringLiteral("/q/d")},
                              {"GetClipboardFileName", 3, QString()},
                              {"ClipboardHasImage", 0, false}});

    setClipboard({QUrl("https://example.com/a.png")}, QImage());
    expectAll("a web address", {{"ClipboardHasFileList", 0, true},
                                {"GetClipboardFileListCount", 0, 1},
                                {"GetClipboardFileName", 0, QString()}});

    QImage picture(37, 21, QImage::Format_RGB32);
    picture.fill(Qt::red);
    setClipboard({}, picture);
    expectAll("a picture", {{"ClipboardHasImage", 0, true},
                            {"GetClipboardImageWidth", 0, 37},
                            {"GetClipboardImageHeight", 0, 21},
                            {"ClipboardHasFileList", 0, false}});
}

TEST_F(UtilityNodesInEditor, WriteToOutputReachesTheOutputWindowsSignal)
{
    std::vector<std::pair<QString, bool>> lines;
    QObject::connect(&m_services, &GuiCommandServices::newLogMessage,
                     [&lines](const QString& message, bool writeTime) { lines.emplace_back(message, writeTime); });
    NeutralNodeDouble node(Instantiate_WriteToOutputNode());
    node.setConstant(0, NodeValue(std::string("<b>bold</b> line")));
    node.execute(false);
    node.setConstant(1, NodeValue(false));
    node.execute(false);
    EXPECT_EQ(node.reports(), (std::vector<OSErr>{noErr, noErr}));
    EXPECT_EQ(lines, (std::vector<std::pair<QString, bool>>{{QStringLiteral("<b>bold</b> line"), true},
                                                            {QStringLiteral("<b>bold</b> line"), false}}));
}
