/*
 * Holds the compile-time switches and the text keys by which tables, save files, scenes, views and
 * popups are found. SimpleViewController matches a view's name exactly, case included, while
 * IsPopupShowing accepts a popup whose name merely contains the given text. The strings are plain
 * char pointers, so == between two of them compares addresses; comparing the text needs a
 * std::string or std::string_view on one side.
 */
#pragma once

/// Switches, and the names of content, save files, views and popups.
namespace game::GameConstants {

inline constexpr bool IS_TEST = false;  ///< Counts every skin, wing, pet and gear as owned.
// GameSingleton copies this into the info, warning and error switches alike, so false silences
// errors too.
inline constexpr bool SHOW_LOG = true;

// Content keys of the tables
inline constexpr const char* BRAINROT_DATABASE_PATH = "BrainRootData";
// The values spell BrainRoot where the constants spell BRAINROT. The value is the key, so it can't
// be derived from the constant's name.
inline constexpr const char* BRAINROT_RAINBOW_DATABASE_PATH = "BrainRootRainbowData";
inline constexpr const char* BRAINROT_GOLD_DATABASE_PATH = "BrainRootGoldData";
inline constexpr const char* BRAINROT_DIAMOND_DATABASE_PATH = "BrainRootDiamondData";
inline constexpr const char* BRAINROT_GALAXY_DATABASE_PATH = "BrainRootGalaxyData";
inline constexpr const char* SKIN_SHOP_DATA_PATH = "SkinShopDataPath";
inline constexpr const char* WING_DATA_PATH = "WingDataPath";
inline constexpr const char* PET_DATA_PATH = "PetDataPath";
inline constexpr const char* GEAR_DATA_PATH = "GearDataPath";
inline constexpr const char* REBUILD_DATA_PATH = "RebuildDataPath";

// Save files
inline constexpr const char* SAVE_DATA_SKIN_SHOP_FILE_PATH = "savedataskinshop.data";
// Each kind of data has a file name of its own; two equal names would point both at one file.
inline constexpr const char* SAVE_DATA_WING_FILE_PATH = "savedatawing.data";
inline constexpr const char* SAVE_DATA_PET_FILE_PATH = "savedatapet.data";
inline constexpr const char* SAVE_DATA_BRAIN_ROT_FILE_PATH = "savedatabrainrot.data";
inline constexpr const char* SAVE_DATA_GEAR_FILE_PATH = "savedatagear.data";
inline constexpr const char* SAVE_DATA_REBUILD_FILE_PATH = "savedatarebuild.data";
inline constexpr const char* SETTING_FILE_PATH = "setting.data";
inline constexpr const char* PLAYER_DATA_FILE_PATH = "player.data";

// Scenes besides those of the modes
inline constexpr const char* LOADING_SCENE = "LoadingScene";
inline constexpr const char* HOME_SCENE = "HomeScene";

// The main canvas and the views
inline constexpr const char* TAG_UI = "UI";
inline constexpr const char* TAG_NAME_MAIN = "Main";
inline constexpr const char* HOME_VIEW = "HomeView";
// SimpleViewController::GetView looks for this name when it is called without one.
inline constexpr const char* GAME_VIEW = "GameView";

// Popups
inline constexpr const char* POPUP_SETTING_NAME = "SettingPopup";
// No popup name here contains another, which keeps the substring test of IsPopupShowing
// unambiguous. A popup named "BigGearPopup" would also answer to "GearPopup".
inline constexpr const char* POPUP_TOAST_NAME = "ToastPopup";
inline constexpr const char* POPUP_GEAR_NAME = "GearPopup";
inline constexpr const char* POPUP_LOCKBASE_NAME = "LockBasePopup";
inline constexpr const char* POPUP_PROTECT_NAME = "ProtectPopup";
inline constexpr const char* POPUP_SKINSHOP_NAME = "SkinShopPopup";
inline constexpr const char* POPUP_COLLECT_NAME = "CollectionPopup";
inline constexpr const char* POPUP_WARNING_NAME = "WarningPopup";
inline constexpr const char* POPUP_REBUILD_NAME = "RebuildPopup";
inline constexpr const char* POPUP_ADS_BONUS_TIME_NAME = "AdBonusTimePopup";
inline constexpr const char* POPUP_BRAINROT_FIND_NAME = "ShowBrainrotFindPopup";
inline constexpr const char* POPUP_MATH_FIND_NAME = "MathFindPopup";
inline constexpr const char* POPUP_BRAINROT_QUEST_NAME = "BrainrotQuestNamePopup";
inline constexpr const char* POPUP_LUCKY_BOX_NAME = "LuckyBoxPopup";
inline constexpr const char* POPUP_FREE_GIFT_NAME = "FreeGiftPopup";
inline constexpr const char* POPUP_FREE_SKIN_NAME = "FreeSkinPopup";
inline constexpr const char* POPUP_SPEED_UPGRADE_NAME = "SpeedUpgradesPopup";

}  // namespace game::GameConstants
