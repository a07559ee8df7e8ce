/*
 * Registers the garage's row types with their fields, which is what lets DataRowBase::ParseRow
 * fill a row without code of its own for each type. The fields are read from the binary row in the
 * order listed here, so each list has to change together with the stored tables. Only int, float
 * and std::string members may be listed, because ParseRow treats whatever is neither an integer
 * nor a real as a string.
 */
#include "game/data/tables/rows.h"

#include "engine/base/describe.h"

// Name is a four-byte text id, while Gold and Coin_supply are strings that NumberUtility parses
// later.
ENGINE_TYPE(Car_car, DataRowBase, Name, Gold, Diamond, Coin_supply, Exp_supply, Bonus_addtion,
            Diamond_bonus, Weight, Acceleration, Speed, Control, Nitrogen);
ENGINE_TYPE(Level_level, DataRowBase, Exp, Parking, Gold_bonus, Diamond_bonus);
ENGINE_TYPE(Addtion_addtion, DataRowBase, Note, Addtion_name, Addtion_description, Addtion_icon,
            Addtion_grop, Addtion_next_level, Addtion_gold, Product_increase, Price_reduction);
// Neighbouring ints such as Gold and Diamond could be swapped here without Parse noticing, since
// the row's length would still fit.
ENGINE_TYPE(Airdrop_airdrop, DataRowBase, Note, Airdrop_name, Description, Type, Gold, Diamond,
            Gold_accelerate, Cars, Weights, Price);
ENGINE_TYPE(Exchange_exchange, DataRowBase, Item_name, Item_desc, Type, Diamond, Gold);
ENGINE_TYPE(Commondata_CommonData, DataRowBase, Note, Type, Num);
// Each text carries a signed 16-bit length that counts itself, so it can hold at most 32765 bytes
// of UTF-8.
ENGINE_TYPE(Language_languagetable, DataRowBase, Notes, English, Spanish, ChineseSimplified,
            ChineseTraditional, Japanese, French, German, Italian, Dutch, Russian, Korean);
ENGINE_TYPE(Scenes_sceneTable, DataRowBase, Notes, SceneName);
// Both flags are stored as four-byte ints, as ParseRow has no case for bool.
ENGINE_TYPE(UIForms_uiformTable, DataRowBase, Notes, AssetName, UiGroupName, AllowMultiInstance,
            PauseCoveredUIForm);
ENGINE_TYPE(UISound_uiSoundTable, DataRowBase, Notes, ResourceName, Priority, Volume);
ENGINE_TYPE(Missionreward_missionreward, DataRowBase, Diamond_rewards);
ENGINE_TYPE(Track_track, DataRowBase, Track_speed);
ENGINE_TYPE(LevelMap_LevelName, DataRowBase, Level_id, Map_name);
ENGINE_TYPE(CarName_CarName, DataRowBase, Car_id, Car_name);
ENGINE_TYPE(LevelMultiCars_SelectCar, DataRowBase, Level_id, Select_cars);
ENGINE_TYPE(DailyRewards_DailyRewards, DataRowBase, Note, Daily_type, Rewards_value);
ENGINE_TYPE(Turntable_turntable, DataRowBase, Turntable_name, Type, Gold, Diamond, Gold_accelerate,
            Cars, Weights);
// Priority and Volume both take four bytes; in the wrong order, the bits of one would be read as
// the other with no damage reported.
ENGINE_TYPE(Music_levelMusicTable, DataRowBase, Notes, ResourceName, Priority, Volume, Length);
