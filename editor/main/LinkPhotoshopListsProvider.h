#pragma once
#include <QHash>

#include <memory>

#include "link/core/PhotoshopInfo.h"
#include "model/pickers/PhotoshopListsProvider.h"

// The pickers' source of Photoshop's fonts and action sets in the running
// editor: the plug-in's information requests with the cache behind them.
//
// A list that neither the plug-in nor the cache could give is not asked for
// again while the link state stays what it was at that failure (closed or not
// responding): each ask could block the GUI thread for the reply's time-out,
// once per font or action row of an opened action. A change of the link state
// (the plug-in has started) or a connected link asks again.
class LinkPhotoshopListsProvider : public PhotoshopListsProvider
{
public:
    explicit LinkPhotoshopListsProvider(std::shared_ptr<PhotoshopInfoClient> client = photoshopInfoClient());

    bool fetchActionSets(QList<ActionSetInfoClass>& out) override;
    bool fetchFonts(QList<FontFamilyInfo>& out) override;

private:
    // Whether a fetch of the kind may go out now; false while a failure at
    // the same link state is remembered.
    bool mayAsk(PhotoshopInfoKind kind) const;
    void noteOutcome(PhotoshopInfoKind kind, PhotoshopInfoClient::Source source);

    std::shared_ptr<PhotoshopInfoClient> m_client;
    // Kind -> the link state at its last failed fetch.
    QHash<int, int> m_failedAtState;
};
