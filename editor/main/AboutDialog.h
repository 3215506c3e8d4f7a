#pragma once
#include <QDialog>

class QLabel;

// The product logo, the version and build number and the web site.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent);

    static const char* const kVersion;
    static constexpr int kBuild = 6691;
    QLabel* versionLabel() const { return m_version; }

private:
    QLabel* m_version = nullptr;
};
