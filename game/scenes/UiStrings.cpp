/*
 * Fills the localisation tables from one static table of keys with their English and Polish
 * wording. Registration walks the table once and hands over both texts of a key as a list, English
 * first, so their order has to match the locale numbers, 0 and 1.
 */
#include "game/scenes/UiStrings.h"

#include "engine/core/Localization.h"

namespace game {

void RegisterUiStrings(engine::Localization& l) {
  // One text under its key. The rows below are filled by position, so swapping en and pl here
  // would swap the languages without a compile error.
  struct Entry {
    const char* key;
    const char* en;
    const char* pl;
  };
  // The rows are string literals and the table is static, so it is not built again at each call. A
  // new text is one more row; a row without its last string would still compile and leave pl null.
  static const Entry kStrings[] = {
      {"loading", "Loading...", "Wczytywanie..."},
      {"title", "Tinker Anvil", "Tinker Anvil"},
      {"tagline", "Forge something new", "Wykuj coś nowego"},
      {"next", "Next level", "Następny poziom"},
      {"levelDone", "Level complete!", "Poziom ukończony!"},
      {"worldDone", "World complete!", "Świat ukończony!"},
      {"worldDoneText", "You crafted every item of this world.",
       "Wszystkie przedmioty tego świata są wykute."},
      {"toMenu", "Menu", "Menu"},
      {"continue", "Continue", "Graj dalej"},
      {"leaveTitle", "Leave the level?", "Opuścić poziom?"},
      {"leaveText", "Your crafted items stay saved.", "Wykute przedmioty zostaną zapisane."},
      {"thirdItem", "Add a third item!", "Dodaj trzeci przedmiot!"},
      {"outOfMana", "Out of mana", "Brak many"},
      {"outOfManaText", "Too many wrong tries. Refill the mana to keep forging.",
       "Za dużo błędnych prób. Uzupełnij manę, aby dalej kuć."},
      {"refill", "Refill", "Uzupełnij"},
      {"watchAd", "Watch ad", "Obejrzyj"},
      {"rateTitle", "Do you enjoy the game?", "Podoba ci się gra?"},
      {"rate", "Rate", "Oceń"},
      {"play", "Play", "Graj"},
      {"world0", "Sweet Kitchen", "Słodka kuchnia"},
      {"world1", "Nature & Desk", "Natura i biurko"},
      {"world2", "People & City", "Ludzie i miasto"},
      {"sandbox", "Sandbox", "Piaskownica"},
      {"safe", "Safes", "Sejfy"},
      {"collection", "Collection", "Kolekcja"},
      {"settings", "Settings", "Ustawienia"},
      {"safeCode", "Safe code", "Kod sejfu"},
      {"safeCodeHint", "Open the safe with it: tap the safe on the world screen.",
       "Otwórz nim sejf: stuknij sejf na ekranie światów."},
      {"enterCode", "Enter a safe code", "Wpisz kod sejfu"},
      {"safeOpened", "Safe opened!", "Sejf otwarty!"},
      {"claim", "Claim", "Odbierz"},
      {"dailyReward", "Daily reward", "Nagroda dnia"},
      {"day", "Day", "Dzień"},
      {"comeBack", "Come back tomorrow for more!", "Wróć jutro po więcej!"},
      {"dbError", "The game data cannot be read. Please reinstall the game.",
       "Nie można odczytać danych gry. Zainstaluj grę ponownie."},
  };
  // For "next" the list is "Next level" at 0 and "Następny poziom" at 1.
  for (const Entry& e : kStrings) l.AddString(e.key, {e.en, e.pl});
}

}  // namespace game
