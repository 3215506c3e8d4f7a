#pragma once
#include "model/pickers/PhotoshopListsProvider.h"

// A provider holding the lists in memory, as if Photoshop answered with
// them. It counts the requests, and can stop answering (Photoshop closed and
// no cached copy).
class InMemoryPhotoshopListsProvider : public PhotoshopListsProvider
{
public:
    bool fetchActionSets(QList<ActionSetInfoClass>& out) override;
    bool fetchFonts(QList<FontFamilyInfo>& out) override;

    void setActionSets(const QList<ActionSetInfoClass>& sets) { m_sets = sets; }
    void setFonts(const QList<FontFamilyInfo>& fonts) { m_fonts = fonts; }
    void setAnswering(bool answering) { m_answering = answering; }

    int actionSetRequests() const { return m_actionSetRequests; }
    int fontRequests() const { return m_fontRequests; }

private:
    QList<ActionSetInfoClass> m_sets;
    QList<FontFamilyInfo> m_fonts;
    bool m_answering = true;
    int m_actionSetRequests = 0;
    int m_fontRequests = 0;
};
