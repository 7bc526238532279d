#include "platform/ModalInteraction.h"

#include "platform/QtModalInteraction.h"

namespace {

ModalInteraction *installedInteraction = nullptr;

} // namespace

ModalInteraction &Modal()
{
    if (installedInteraction)
        return *installedInteraction;
    static QtModalInteraction qtDialogs;
    return qtDialogs;
}

ModalInteraction *InstallModalInteraction(ModalInteraction *interaction)
{
    ModalInteraction *previous = installedInteraction;
    installedInteraction = interaction;
    return previous;
}
