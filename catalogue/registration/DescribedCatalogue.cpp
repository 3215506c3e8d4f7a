/*
 * Matches the families' node descriptions to the catalogue's entries. An entry's position in
 * catalogueEntries() is the key throughout, so results can be stored in plain vectors of that
 * size. forEachDescribed does the matching on one thread, and DescribedCatalogue keeps what it
 * takes for lookup by id; forEachFamilyIndex is the separate piece that spreads work by family
 * over threads.
 */
#include "catalogue/registration/DescribedCatalogue.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

unsigned catalogueWorkers()
{
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency() may return 0 when the number is unknown, which the lower bound turns
    // into one worker: 0 gives 1, 2 gives 2, 16 gives 4.
    return std::clamp(cores, 1U, 4U);
}

void forEachFamilyIndex(std::size_t count, unsigned workers, const std::function<void(std::size_t)>& describe)
{
    std::atomic<std::size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    auto work = [&] {
        // The atomic increment gives each index to exactly one thread. Each thread stops at its
        // first index not below count, so next ends above count.
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                describe(index);
            } catch (...) {
                // An exception leaving a helper thread would end the program, so it is kept here
                // for the caller. The loop goes on, so the remaining indexes are still described
                // after a failure.
                const std::lock_guard<std::mutex> lock(failureLock);
                if (!failure)
                    failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> helpers;
    // The calling thread works too, hence one helper fewer than workers: 4 workers and 18 families
    // start 3 helpers. Raising workers to at least 1 first keeps 0 from wrapping round to a huge
    // number.
    const std::size_t helperCount = std::min<std::size_t>(std::max(workers, 1U) - 1, count);
    // With the room reserved, adding a thread never reallocates, which could throw while started
    // threads are still unjoined.
    helpers.reserve(helperCount);
    for (std::size_t i = 0; i < helperCount; ++i) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            // No thread to be had: the threads there are do all the families.
            break;
        }
    }
    work();
    // The helpers use this function's locals by reference, so all must be joined before it returns
    // or throws. After that, failure can be read without the lock.
    for (std::thread& helper : helpers)
        helper.join();
    if (failure)
        std::rethrow_exception(failure);
}

void forEachDescribed(CatalogueProgram program, const std::vector<CatalogueFamily>& families,
                      const DescribedTake& take, const DescribedSkip& skipped)
{
    const std::vector<CatalogueEntry>& entries = catalogueEntries();
    std::vector<bool> taken(entries.size(), false);
    for (const CatalogueFamily& family : families) {
        for (NodeDescription& description : family.nodeTypes()) {
            const CatalogueEntry* entry = findCatalogueEntry(description.identifier);
            if (!entry) {
                if (skipped)
                    skipped(family, description, false);
                continue;
            }
            const auto position = static_cast<std::size_t>(entry - entries.data());
            if (taken[position]) {
                if (skipped)
                    skipped(family, description, true);
            } else if (entry->inProgram(program)) {
                // Marked only when the program has the entry, so a second description of an
                // editor-only id is not reported as a duplicate for the plug-in; both are passed
                // over silently.
                taken[position] = true;
                // take gets a mutable reference and may move the description away; nothing here
                // reads it afterwards.
                take(position, family, description);
            }
        }
    }
}

DescribedCatalogue::DescribedCatalogue(CatalogueProgram program, const std::vector<CatalogueFamily>& families)
    : m_byEntry(catalogueEntries().size(), -1)
{
    m_described.reserve(catalogueEntries().size());
    forEachDescribed(
        program, families,
        [this](std::size_t position, const CatalogueFamily& family, NodeDescription& description) {
            // The index is noted before the push, when the size is still the new element's place.
            // If the first description taken belongs to entry 5, m_byEntry[5] becomes 0.
            m_byEntry[position] = static_cast<std::ptrdiff_t>(m_described.size());
            m_described.push_back(Described{std::move(description), family.name});
        },
        [this](const CatalogueFamily& family, const NodeDescription& description, bool duplicate) {
            (duplicate ? m_duplicates : m_outsideCatalogue)
                .push_back(std::string(family.name) + ": " + description.identifier);
        });
}

const DescribedCatalogue::Described* DescribedCatalogue::described(std::string_view id) const
{
    const CatalogueEntry* entry = findCatalogueEntry(id);
    if (!entry)
        return nullptr;
    const std::ptrdiff_t index = m_byEntry[static_cast<std::size_t>(entry - catalogueEntries().data())];
    // The pointer stays good as long as this object is neither changed nor destroyed, since
    // m_described grows only in the constructor.
    return index < 0 ? nullptr : &m_described[static_cast<std::size_t>(index)];
}

const NodeDescription* DescribedCatalogue::find(std::string_view id) const
{
    const Described* found = described(id);
    return found ? &found->description : nullptr;
}

std::string DescribedCatalogue::familyOf(std::string_view id) const
{
    const Described* found = described(id);
    return found ? std::string(found->family) : std::string();
}

std::vector<std::string> DescribedCatalogue::ids() const
{
    std::vector<std::string> ids;
    const std::vector<CatalogueEntry>& entries = catalogueEntries();
    // Walks the entries rather than m_described, which is in the families' order.
    for (std::size_t position = 0; position < entries.size(); ++position) {
        if (m_byEntry[position] >= 0)
            ids.emplace_back(entries[position].id);
    }
    return ids;
}
