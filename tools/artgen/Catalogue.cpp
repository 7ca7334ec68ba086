#include "Catalogue.h"

namespace artgen {

Catalogue BuildCatalogue()
{
    Catalogue catalogue;
    AddClassicFaces(catalogue);
    AddLargePrintFaces(catalogue);
    AddFourColourFaces(catalogue);
    AddCardBacks(catalogue);
    AddTableArt(catalogue);
    AddFeltBackground(catalogue);
    AddSkyBackground(catalogue);
    AddValleyBackground(catalogue);
    AddAutumnBackground(catalogue);
    AddSeasideBackground(catalogue);
    AddUiPanels(catalogue);
    AddUiIcons(catalogue);
    AddUiPictures(catalogue);
    AddEffects(catalogue);
    AddAppIcon(catalogue);
    AddSounds(catalogue);
    return catalogue;
}

} // namespace artgen
