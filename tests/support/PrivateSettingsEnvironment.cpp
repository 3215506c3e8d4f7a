#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

// Gives each test process application settings of its own: ctest runs the
// cases of one program as parallel processes, which would otherwise read and
// write one settings file at once.
namespace {

class PrivateSettingsEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    }

private:
    QTemporaryDir m_dir;
};

testing::Environment* const kPrivateSettingsEnvironment =
    testing::AddGlobalTestEnvironment(new PrivateSettingsEnvironment);

} // namespace
