/*
 * Keeps one shared provider, null until set. Callers receive their own shared_ptr, so a provider
 * replaced during a call lives until they release it.
 */
#include "model/pickers/PhotoshopListsProvider.h"

namespace {
std::shared_ptr<PhotoshopListsProvider>& installedProvider()
{
    static std::shared_ptr<PhotoshopListsProvider> provider;
    return provider;
}
} // namespace

PhotoshopListsProvider::~PhotoshopListsProvider() = default;

void setPhotoshopListsProvider(std::shared_ptr<PhotoshopListsProvider> provider)
{
    installedProvider() = std::move(provider);
}

std::shared_ptr<PhotoshopListsProvider> photoshopListsProvider()
{
    return installedProvider();
}
