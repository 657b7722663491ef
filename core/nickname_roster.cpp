/*
 * Keeps the 300 computer-player names and hands them out to seats. StoreNicknameRoster copies the
 * fixed list into udtNicknames at elements 1 to 300, leaving element 0 empty. DrawRosterNickname
 * draws random indices against those records and marks the chosen one in use. When no record can
 * pass, it falls back to a numbered name built from a random roster entry. Eligibility reads the
 * user's name from udtPreferences, and numbered names are checked against every seat name in
 * udtTables, so both must be current before a draw.
 */
#include "core/nickname_roster.h"

#include <cstdint>

#include "core/lookup_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// Entry i - 1 becomes roster name i, so reordering the list changes which name each drawn index
// gives.
constexpr std::array<const char*, kRosterSize> kRoster = {
    // 1 to 50
    "14th Warrior",
    "Data Pirate",
    "ITaughtYoda",
    "Jackhammer",
    "Mac_Attack",
    "Greenback",
    "OutOfHand",
    "Rat Packer",
    "Nordic Icon",
    "Paralegal",
    "1TrickPony",
    "Daywalker",
    "Jabberjaw",
    "Jawbreaker",
    "Mad Skillz",
    "Shrink",
    "Screech",
    "Stray Gene",
    "Boston Bob",
    "Hayseed",
    "2Smooth4U",
    "Dead $$$",
    "IPanFryU",
    "Jenuine",
    "Malingerer",
    "Phony",
    "Mothman",
    "Toddler",
    "Preppie",
    "Zig-Zag",
    "Abhorrence",
    "Deadly Catch",
    "Internet Fonz",
    "Jersey Babe",
    "Man-At-Arms",
    "Whiteout",
    "Red-Eye",
    "Rodent",
    "Third-Party",
    "Punk Rocker",
    "Abysmal",
    "Devil Woman",
    "InFromPerth",
    "Joe Buckles",
    "Mansquito",
    "Web Censor",
    "Sugarkane",
    "Loophole",
    "Liberte'",
    "Sex Pistol",
    // 51 to 100
    "Agent Zen",
    "DieRockDie",
    "ILL-Fated",
    "J-Ripper",
    "Masked Man",
    "Pigeon",
    "Pillager",
    "Pink Lady",
    "Poker Mage",
    "DaPoPo",
    "Airstrike",
    "Dirty Diana",
    "IKilledKenny",
    "Junior G-man",
    "Matriarch",
    "Rag Man",
    "Rajun Cajun",
    "Quiet Cool",
    "Quikstepper",
    "Queezy",
    "All_World",
    "Domestique",
    "IceColdCaller",
    "Junior Boz",
    "Maybe1More",
    "Railhound",
    "RagsToRich",
    "Randomite",
    "Rapscallion",
    "Riddance2U",
    "Angelfish",
    "Don Diego",
    "HoosierDaddy",
    "JustSumRags",
    "Mea Culpa",
    "Scorch",
    "Shill",
    "Samaritan",
    "Sailor Sam",
    "Rubberneck",
    "Ante Gin",
    "Don'tRiskIt",
    "Hooded Angel",
    "Kalamytee",
    "Memphis Mel",
    "Seoul Mate",
    "Sexy Dork",
    "Shades",
    "Sizzlin' Sal",
    "Snooker",
    // 101 to 150
    "Apache Jack",
    "Doomsday",
    "Honey Bear",
    "Kid River",
    "Miami Jill",
    "Ten-Pounder",
    "Spectacles",
    "Snuff",
    "Slush Fund",
    "Sly Boots",
    "BagOfBrass",
    "Down2Green",
    "Holy Warrior",
    "Kindred Spirit",
    "Mickey Blue",
    "TestMyMojo",
    "Texas Slim",
    "The Entity",
    "TheUglySister",
    "Faithless",
    "Baja Rider",
    "Dragon Lady",
    "Hippie Chick",
    "Kissyface",
    "Million$BB",
    "True Lies",
    "Toothless",
    "Quellstar",
    "Toastmaster",
    "Toolbelt Diva",
    "Ballbreaker",
    "Dreamchaser",
    "Highwayman",
    "Knucklehead",
    "N.Y. Jumper",
    "Try2Breathe",
    "Two-Fingers",
    "Outback Jack",
    "Undercover B",
    "Uncle Kenny",
    "Bankbuster",
    "Ebony Babe",
    "HellOnHeels",
    "Kona Surfer",
    "Network Star",
    "Vegas Girl",
    "Uzo King",
    "UStabIRaze",
    "Upshot",
    "UrKrazyEx",
    // 151 to 200
    "Bass Warrior",
    "Egyptian Pride",
    "HeedMyRush",
    "KrackDisOne",
    "NFL Rookie",
    "Vehemence",
    "Violencia",
    "Viscerator",
    "War Rags",
    "WatchMeRoll",
    "Battle Nun",
    "English Chap",
    "Heartache4U",
    "Kronic Tonic",
    "Nightcrawler",
    "Wingo",
    "Wild Bill",
    "White Trash",
    "Whiskey Pete",
    "Webcrawler",
    "Bedazzled",
    "Enigma",
    "Headbanger",
    "Kuddly Killer",
    "NoHole2Deep",
    "Wired Wilma",
    "Yosemite Sal",
    "Yellow Man",
    "YikkityYak",
    "Young Gun",
    "BellyBuster",
    "Eraser",
    "Hammertime",
    "Lakota Bill",
    "Nuclear Option",
    "Johnny Irish",
    "LilMissPig",
    "Zun-Dada",
    "Zilch",
    "Zealot",
    "Bicycle Betty",
    "Evil Jeenius",
    "Hair Trigger",
    "Landshark",
    "NutherBad1",
    "BadBeatBob",
    "Kryogenic",
    "Glimpse",
    "FlimFlamMan",
    "Bedlam",
    // 201 to 250
    "Ledgerhawk",
    "EzraOfLA",
    "Gutterbug",
    "Laughaholic",
    "Oblivion",
    "Lab Rat",
    "JGoneCrazy",
    "The Adama",
    "1DaySober",
    "Bubble Boy",
    "Blush",
    "Fan Dancer",
    "Gudy2Shuus",
    "Leatherneck",
    "OffTheHook",
    "Spank",
    "Lil' Maverick",
    "Medic Man",
    "Milk Money",
    "Lunch Lady",
    "CallMeOtter",
    "Farmhand",
    "Greek God",
    "Lethal Lynn",
    "OopsDaNuts",
    "Desperado",
    "Mucho Macho",
    "Mudflap Girl",
    "Mike's Mom",
    "Riverman",
    "Card Rustler",
    "Fast Willie",
    "Graybeard",
    "Liberal Quack",
    "Outlander",
    "The Bishop",
    "Tumbler",
    "Eurasia",
    "Doilee",
    "Donk",
    "Celebrity Pro",
    "FearNoFlop",
    "Goatboy",
    "Lightning Jack",
    "Padawan",
    "Chum",
    "Sharkbait",
    "Triggerfish",
    "Charmed One",
    "Cardshark",
    // 251 to 300
    "Checkrazor",
    "Fiddlesticks",
    "Goodfella",
    "Little Peanut",
    "Paintballer",
    "Sassy Gal",
    "Deckhand",
    "Dreamweaver",
    "Shocktrooper",
    "Tony Diggs",
    "Chip Magnet",
    "Fishfinder",
    "Gold Farmer",
    "Lo-Jack",
    "Pandora",
    "Lofty One",
    "Allegiance",
    "Crimson Coat",
    "Hellfire",
    "Willing2Die",
    "Cisco Kid",
    "Tinpocket",
    "GimmeBenji",
    "Lonesome Ed",
    "PassDaShuga",
    "Deathblow",
    "Kryspified",
    "IComeNPeace",
    "Flee-Me",
    "Red Herring",
    "Clownfish",
    "Flaunt",
    "Ghostaholic",
    "LoserNLove",
    "The Belgian",
    "Weasel",
    "Sacrament",
    "GottaHavIt",
    "Runaway Train",
    "Rex Feral",
    "Club Dweller",
    "Flopwatcher",
    "Georgia Devil",
    "Lucky Strike",
    "Pazaak Stud",
    "Viking",
    "Diminisher",
    "The Bozz",
    "Foxy Roxy",
    "PsYchO",
};

bool CanSeat(const NicknameRecord& name, bool deadMoneySeat) {
  if (name.booInUse) return false;
  // Compared as exact strings, so a name that differs from the user's only in letter case still
  // passes.
  if (name.strNickname == udtPreferences.strHumanPlayerName) return false;
  return !deadMoneySeat || name.strPersonality.empty();
}

// Scans all 300 records before any draw, so the open-ended random loop below runs only when at
// least one record can pass, and it therefore ends.
bool AnyNameCanBeSeated(bool deadMoneySeat) {
  for (int32_t i = 1; i <= kRosterSize; ++i) {
    if (CanSeat(udtNicknames[static_cast<size_t>(i)], deadMoneySeat)) return true;
  }
  return false;
}

// Compared exactly against the user and every seat of every table. Roster in-use flags are not
// consulted, since a numbered name is not a roster record.
bool NameIsTaken(const std::string& name) {
  if (name == udtPreferences.strHumanPlayerName) return true;
  for (const TableRecord& table : udtTables) {
    for (const std::string& seated : table.strPlayerNames) {
      if (seated == name) return true;
    }
  }
  return false;
}

int32_t DrawRosterIndex() {
  // With Rnd() below 1, the product lies under 300, Int gives 0 to 299 and the index 1 to 300. For
  // example, Rnd() = 0.9999 gives 299.97, then 299, then index 300.
  return static_cast<int32_t>(Int(Rnd() * kRosterSize)) + 1;
}

}  // namespace

const std::array<const char*, kRosterSize>& RosterNames() {
  return kRoster;
}

void StoreNicknameRoster() {
  // Assigning {} first clears the flags and personalities left from earlier runs, and element 0 as
  // well. Only elements 1 to 300 then receive names.
  udtNicknames = {};
  for (size_t i = 0; i < kRoster.size(); ++i) udtNicknames[i + 1].strNickname = kRoster[i];
}

std::string DrawRosterNickname(bool deadMoneySeat) {
  if (!AnyNameCanBeSeated(deadMoneySeat)) {
    // The base is drawn without CanSeat, so any roster name can be numbered, even one in use or
    // equal to the user's. The base record is left unmarked.
    const std::string base = udtNicknames[static_cast<size_t>(DrawRosterIndex())].strNickname;
    // Counting up from 2 returns the first free suffix: if "X 2" is seated and "X 3" is not, the
    // result is "X 3". Only finitely many names are taken, so the loop ends.
    for (int32_t n = 2;; ++n) {
      std::string numbered = base + " " + std::to_string(n);
      if (!NameIsTaken(numbered)) return numbered;
    }
  }
  for (;;) {
    NicknameRecord& name = udtNicknames[static_cast<size_t>(DrawRosterIndex())];
    // Busy or unfit records are simply drawn again. With few passing names this can take many
    // draws, but the check above proves that one exists.
    if (!CanSeat(name, deadMoneySeat)) continue;
    // Marked before returning, so later draws skip this name for as long as the flag stays set.
    name.booInUse = true;
    return name.strNickname;
  }
}

}  // namespace velmora
