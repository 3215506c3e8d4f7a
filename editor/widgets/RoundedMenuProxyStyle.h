#pragma once
#include <QProxyStyle>

// The application style: the base style's look, with pop-up menus drawn as a
// dark rounded panel with a soft shadow. Each menu keeps the menu sheet at the
// end of its style sheet, also after its owner replaces that sheet. Set on the
// application, it shows every button's whole caption: a style sheet's minimum
// width never lets a layout squeeze a button below its caption.
class RoundedMenuProxyStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit RoundedMenuProxyStyle(QStyle* baseStyle = nullptr);
    ~RoundedMenuProxyStyle() override;

    // The rules appended to every menu's style sheet.
    static QString menuStyleSheet();
    // The width in pixels left at the right and bottom of a menu for its shadow.
    static constexpr int kShadowMargin = 10;
    // The application style over "windowsvista", or over "Fusion" where that
    // style does not exist.
    static RoundedMenuProxyStyle* createApplicationStyle();

    void polish(QApplication* application) override;
    void unpolish(QApplication* application) override;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class CaptionKeeper;
    static void paintMenuPanel(QWidget* menu);
    CaptionKeeper* m_captionKeeper;
};
