#pragma once

namespace klondike::scene {

// Registers the scene "Gdpr": the consent screen over the whole window, which passes on to the table by
// itself when consent is on record.
void RegisterGdprScene();

} // namespace klondike::scene
