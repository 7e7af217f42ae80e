// The names that the game's code gives to packed content, against what the pack holds: every picture, layout, message
// and sound that the code asks for is there, and everything packed is asked for by something.
//
// The code is read as text. A path is a string literal with a packed file's extension; a name built from a format
// ("item_icon/item_%05d.qvp") is expanded over the ids of the world or the words of the stories that it stands for,
// and must be in kBuiltNames so that a new one is not passed over. A message key is an upper-case literal with an
// underscore that is neither a widget's name in a packed layout nor one of the other words that look like keys
// (kNotMessages). Sounds are named by the enumerators of sound_ids.h and by the numbers in the stories and the dig's
// tables.
//
// What is packed counts as asked for when the code names it, when a format matches it, or when another packed file
// (a layout, an armature, a sheet, a page, a story) names it, or a dig table names it by its bare name;
// kNamedElsewhere lists the few readers that are not code.
// What the server alone serves (www/) is named by the world's masters. The packer's inputs and the tests' fixtures are
// not packed, so they are not looked at here.

#include "common/pack_directory.h"
#include "common/stored_file.h"
#include "engine/base/json.h"
#include "engine/base/value.h"
#include "engine/io/files.h"
#include "game/dig/enemy/enemy_param.h"
#include "game/platform/vn_audio_controller.h"
#include "game/tools/text_format.h"
#include "game/tools/vn_string_tool.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace velorn {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceDirectory = OMBRY_SOURCE_DIR;

std::string fileText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct Literal {
    std::string text;
    std::string file;
};

/// The string literals of a C++ source, comments left out.
std::vector<std::string> stringLiterals(const std::string& code)
{
    std::vector<std::string> literals;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code.compare(i, 2, "//") == 0) {
            i = code.find('\n', i);
            if (i == std::string::npos)
                break;
        } else if (code.compare(i, 2, "/*") == 0) {
            i = code.find("*/", i);
            if (i == std::string::npos)
                break;
            ++i;
        } else if (code[i] == '\'') {
            for (++i; i < code.size() && code[i] != '\''; ++i)
                i += code[i] == '\\';
        } else if (code[i] == '"') {
            std::string literal;
            for (++i; i < code.size() && code[i] != '"'; ++i) {
                if (code[i] == '\\')
                    ++i;
                literal += code[i];
            }
            literals.push_back(std::move(literal));
        }
    }
    return literals;
}

/// Those of the game and of the host, which names the pages and pictures that it shows.
const std::vector<Literal>& codeLiterals()
{
    static const std::vector<Literal> literals = [] {
        std::vector<Literal> all;
        for (const char* folder : {"src/game", "src/host"}) {
            for (const auto& entry : fs::recursive_directory_iterator(kSourceDirectory / folder)) {
                const std::string extension = entry.path().extension();
                if (extension != ".cpp" && extension != ".h")
                    continue;
                const std::string file = fs::relative(entry.path(), kSourceDirectory);
                for (std::string& text : stringLiterals(fileText(entry.path())))
                    all.push_back({std::move(text), file});
            }
        }
        return all;
    }();
    return literals;
}

/// Every packaged file, by the name that the game asks for, and its decoded content.
const std::map<std::string, std::string>& packedFiles()
{
    static const std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> all;
        const fs::path root = common::packDirectory() / "app";
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file())
                continue;
            const std::string name = fs::relative(entry.path(), root);
            std::string content = fileText(entry.path());
            if (common::isResourceName(name))
                content = common::decodeResource(content).value_or("");
            all.emplace(name, std::move(content));
        }
        return all;
    }();
    return files;
}

const engine::Dictionary& messageTable()
{
    static const engine::Value table = engine::parseJson(packedFiles().at("sysm/sysm.qvs")).value_or(engine::Value());
    return table.dictionary();
}

/// A column of a table of the world's masters, as the server reads them.
std::vector<int> masterIds(const std::string& table, const std::string& column = "id")
{
    static const engine::Value masters =
        engine::parseJson(fileText(common::packDirectory() / "server/masters.json")).value_or(engine::Value());
    std::vector<int> ids;
    for (const engine::Value& row : masters[table].array())
        ids.push_back(row[column].integer());
    return ids;
}

std::vector<int> range(int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

/// A name that the code builds from a format, and the values that it is built with. No values: the code builds it
/// from what it is given (a story's words, a server's answer), and what is packed is matched by the format alone.
struct BuiltName {
    std::string_view format;
    std::function<std::vector<int>()> values;
    /// Or the words that it is filled with.
    std::function<std::set<std::string>()> words;
    /// Or the whole names, where its conversions take different values.
    std::function<std::set<std::string>()> names;
    /// The data need not use it yet.
    bool mayStandForNothing = false;
};

/// A unit's pictures are kept in folders of a few each: "unit_status_000001/unit_status_000012.qvp".
std::function<std::set<std::string>()> unitPictures(std::string kind, int perFolder)
{
    return [=] {
        std::set<std::string> names;
        for (const int unit : masterIds("units")) {
            const std::string folder = kind + formatText("_%06d", unit / perFolder);
            names.insert(folder + "/" + kind + formatText("_%06d.qvp", unit));
        }
        return names;
    };
}

/// The words that follow a command in the stories: `BG shaft`, `CHR 0 hako` (skipping the slot).
std::function<std::set<std::string>()> storyWords(std::string command, bool afterSlot = false)
{
    return [=] {
        std::set<std::string> words;
        const std::regex pattern("(?:^|\\s)" + command + (afterSlot ? "\\s+\\S+" : "") + "\\s+([A-Za-z0-9_]+)");
        for (const auto& entry : fs::directory_iterator(kSourceDirectory / "content/stories")) {
            const std::string text = fileText(entry.path());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
                words.insert((*it)[1]);
        }
        words.erase("close");
        return words;
    };
}

std::set<std::string> storyBackgrounds()
{
    std::set<std::string> all = storyWords("BG")();
    all.merge(storyWords("MES_BG")());
    return all;
}

/// A digger's armature: "anim_00000/man_00012/DigMan12.qvx".
std::set<std::string> diggerArmatures()
{
    constexpr int kPerFolder = 50;
    std::set<std::string> names;
    for (const int unit : masterIds("units"))
        names.insert(formatText("anim_%05d/man_%05d/DigMan%d.qvx", unit / kPerFolder, unit, unit));
    return names;
}

/// The sheets of the enemy kinds: the first by the kind's picture name alone, the others numbered from 2.
std::set<std::string> enemySheets(bool numbered)
{
    std::set<std::string> names;
    for (const tagEnemyParam& kind : readEnemyParams(packedFiles().at("dig/enm.qvd"))) {
        if (!numbered)
            names.insert(formatText("enemy/%s.qvp", kind.name));
        for (int picture = 2; numbered && picture <= kind.pictureCount; ++picture)
            names.insert(formatText("enemy/%s%d.qvp", kind.name, picture));
    }
    return names;
}

/// A skill's picture: a passive skill's own number, an active one's (from 10001) less 9900, as the masters give it.
std::vector<int> skillPictures(bool activeOnly)
{
    constexpr int kFirstActive = 10001;
    constexpr int kActivePictureOffset = 9900;
    std::vector<int> pictures;
    for (const int skill : masterIds("skills")) {
        if (skill >= kFirstActive)
            pictures.push_back(skill - kActivePictureOffset);
        else if (!activeOnly)
            pictures.push_back(skill);
    }
    return pictures;
}

/// The groups of the dungeons, and 0 for the blank plate and icon of a dungeon outside them.
std::vector<int> dungeonGroups()
{
    std::vector<int> groups = masterIds("groups");
    groups.push_back(0);
    return groups;
}

std::vector<int> rarities()
{
    return range(1, 10);
}

std::vector<int> jobs()
{
    return range(1, 4);
}

/// A jewel's number: its item's id less 70000.
std::vector<int> jewels()
{
    constexpr int kFirstJewel = 70001;
    constexpr int kLastJewel = 70099;
    std::vector<int> numbers;
    for (const int item : masterIds("items")) {
        if (item >= kFirstJewel && item <= kLastJewel)
            numbers.push_back(item - kFirstJewel + 1);
    }
    return numbers;
}

/// An invitation's reward icon goes by the reward's type (reward.h); a draw has none.
std::vector<int> rewardIcons()
{
    constexpr int kDraw = 7;
    std::vector<int> types = range(1, 9);
    std::erase(types, kDraw);
    return types;
}

/// The words of one source's string literals that start so: the names of a table that it fills a format with.
std::function<std::set<std::string>()> codeWords(std::string source, std::string prefix)
{
    return [=] {
        std::set<std::string> words;
        for (const Literal& literal : codeLiterals()) {
            if (literal.file == source && literal.text.starts_with(prefix))
                words.insert(literal.text);
        }
        return words;
    };
}

/// The files of the sound effects that something plays; see namedSoundFiles().
std::set<std::string> playedEffectFiles();

const BuiltName kBuiltNames[] = {
    {"BaseLayout/texture/%s.qvp", {}, codeWords("src/game/ui/factory/vn_widget_factory_map_chips.cpp", "map_icon_")},
    {"BaseLayout/texture/deck_job_%02d.qvp", jobs},
    {"BaseLayout/texture/deck_r_%02d.qvp", rarities},
    {"BaseLayout/texture/gacha_midasi_%02d.qvp", [] { return std::vector{5}; }},
    {"BaseLayout/texture/tuto_chr_%02d.qvp", [] { return range(1, 4); }},
    {"BaseLayout/texture/unit_entrance_bg_%02d.qvp", rarities},
    {"anim_%05d/man_%05d/DigMan%d.qvx", {}, {}, diggerArmatures},
    {"aud_se/SE_%02d.ogg", {}, {}, playedEffectFiles},
    {"demo/bg/%s.qvp", {}, storyBackgrounds},
    {"demo/chr/%s.qvp", {}, storyWords("CHR", true)},
    {"demo/script/%s.qvc", {}, storyWords("#CHANGE")},
    {"dig_layout/%s.qvs",
     {},
     [] {
         return std::set<std::string>{"continueDialog", "continueDialog2"};
     }},
    {"enemy/%s.qvp", {}, {}, [] { return enemySheets(false); }},
    // No kind has a second sheet so far.
    {"enemy/%s%d.qvp", {}, {}, [] { return enemySheets(true); }, true},
    {"dungeon_bg/dungeon_bg_%04d.qvp", [] { return masterIds("shafts", "background"); }},
    {"dungeon_block/block%03d.qvp", [] { return range(1, 6); }},
    {"item_icon/item_%05d.qvp", [] { return masterIds("items"); }},
    {"item_icon/item_7%04d.qvp", jewels},
    {"item_icon/item_700%02d.qvp", jewels},
    {"item_icon/item_bonus_%02d.qvp", rewardIcons},
    {"map/land_name/landName_%d.qvp", dungeonGroups},
    // A dungeon's icon is its group's.
    {"map/map_icon/map_icon_%04d.qvp", dungeonGroups},
    {"map/worldMap%03d.qvp", [] { return masterIds("maps"); }},
    {"monster_icon/mons_%3d.qvp", [] { return masterIds("monsters"); }},
    {"ranking/honor_%02d.qvp", [] { return range(1, 3); }},
    // The first three; the bands below have pictures of their own.
    {"ranking/ranking_order_%02d.qvp", [] { return range(1, 3); }},
    {"skill_icon/skill_icon_%04d.qvp", [] { return skillPictures(false); }},
    // Only an active skill has a cut-in, which shows its name.
    {"skill_name/skill_name_%04d.qvp", [] { return skillPictures(true); }},
    {"unit_detail_bg/unit_detail_bg_%02d.qvp", rarities},
    {"unit_detail_rarity/detail_top_%02d.qvp", rarities},
    {"unit_icof/icon_bg_%02d.qvp", rarities},
    // The glitter of the rarities from 5.
    {"unit_icof/icon_efx_%02d.qvp",
     [] {
         return std::vector{5, 7, 10};
     }},
    {"unit_icof/icon_flame_%02d.qvp", rarities},
    {"unit_icof/icon_job_%02d.qvp", jobs},
    {"unit_status_%06d/unit_status_%06d.qvp", {}, {}, unitPictures("unit_status", 10)},
    {"unit_top_icon_%06d/unit_top_icon_%06d.qvp", {}, {}, unitPictures("unit_top_icon", 50)},
    {"unit_top_rarity/unit_top_rarity_%03d.qvp", rarities},
};

/// Fills every conversion of a format with one value.
std::string filled(std::string_view format, int value)
{
    static const std::regex kConversion("%(0?)([0-9]*)d");
    std::string name;
    std::string rest(format);
    std::smatch match;
    while (std::regex_search(rest, match, kConversion)) {
        std::string digits = std::to_string(value);
        const std::size_t width = match[2].length() ? std::stoul(match[2]) : 0;
        if (digits.size() < width)
            digits.insert(0, width - digits.size(), match[1].length() ? '0' : ' ');
        name += match.prefix().str() + digits;
        rest = match.suffix();
    }
    return name + rest;
}

/// The names that a built name stands for; empty when the code fills it from what it is given.
std::set<std::string> expansions(const BuiltName& name)
{
    std::set<std::string> all;
    if (name.values) {
        for (const int value : name.values())
            all.insert(filled(name.format, value));
    }
    if (name.words) {
        for (const std::string& word : name.words())
            all.insert(std::regex_replace(std::string(name.format), std::regex("%s"), word));
    }
    if (name.names)
        all.merge(name.names());
    return all;
}

/// What a format can give: a name with each conversion replaced by any word or number.
std::regex formatPattern(std::string_view format)
{
    std::string pattern;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%') {
            const std::size_t end = format.find_first_of("ds", i);
            pattern += format[end] == 'd' ? " *[0-9]+" : "[A-Za-z0-9_]+";
            i = end;
        } else if (std::string_view("./\\()[]{}*+?^$|").find(format[i]) != std::string_view::npos) {
            pattern += std::string("\\") + format[i];
        } else {
            pattern += format[i];
        }
    }
    return std::regex(pattern);
}

bool isPackedPath(const std::string& text)
{
    static const std::regex kPath("[A-Za-z0-9_%/.-]+\\.(qv[a-z]|png|jpg|ogg|ttf|html|txt|css)");
    return std::regex_match(text, kPath);
}

bool looksLikeKey(const std::string& text)
{
    static const std::regex kKey("[A-Z][A-Z0-9]*(_[A-Z0-9]+)+");
    return std::regex_match(text, kKey);
}

/// Words of the stories' script and of the environment, and the prefixes of widget names, which look like keys.
const std::set<std::string, std::less<>> kNotMessages = {
    "BACKLOG_OFF",
    "BACKLOG_ON",
    "BGM_IN",
    "BGM_ONCE",
    "BGM_OUT",
    "FADE_IN",
    "FADE_OUT",
    "FLASH_OUT",
    "MES_BG",
    "MES_CLEAR",
    "MES_WAIT",
    "POS_F",
    "SKIP_OFF",
    "SKIP_ON",
    "Z_BACK",
    "Z_CENTER",
    "Z_FRONT",
    "XDG_DATA_HOME",
    "REPLACE_TEXT_ZONE",
    // The glow of a mission list's items, which no screen has: nothing calls VnWidgetFactory::selectMissionList.
    "SELECT_BLINK_PANEL",
};

/// The names of the widgets, animations and bones of every packed layout and armature.
const std::set<std::string>& widgetNames()
{
    static const std::set<std::string> names = [] {
        std::set<std::string> all;
        static const std::regex kName("\"name\":\"([^\"]+)\"");
        for (const auto& [path, content] : packedFiles()) {
            if (!path.ends_with(".qvs") && !path.ends_with(".qvx"))
                continue;
            for (auto it = std::sregex_iterator(content.begin(), content.end(), kName); it != std::sregex_iterator();
                 ++it)
                all.insert((*it)[1]);
        }
        return all;
    }();
    return names;
}

/// Whether some widget is called so, or ends so ("LABEL_BEF_" + "ACT_POINT").
bool isWidgetName(const std::string& text)
{
    const std::set<std::string>& names = widgetNames();
    return names.contains(text) ||
           std::any_of(names.begin(), names.end(), [&](const std::string& name) { return name.ends_with("_" + text); });
}

TEST(PackNames, EveryPathThatTheCodeNamesIsPacked)
{
    const auto& packed = packedFiles();
    std::set<std::string> bareNames;
    for (const auto& [path, content] : packed)
        bareNames.insert(fs::path(path).filename());

    std::set<std::string_view> formats;
    for (const Literal& literal : codeLiterals()) {
        if (!isPackedPath(literal.text) || literal.text.starts_with("."))
            continue;
        if (literal.text.find('%') != std::string::npos) {
            formats.insert(literal.text);
            continue;
        }
        // A name without a folder is found beside the layout or armature that the code has loaded.
        const bool found = packed.contains(literal.text) ||
                           (literal.text.find('/') == std::string::npos && bareNames.contains(literal.text));
        EXPECT_TRUE(found) << literal.file << " names " << literal.text << ", which is not packed";
    }

    for (const BuiltName& name : kBuiltNames) {
        EXPECT_TRUE(formats.erase(name.format)) << name.format << " is no longer built by the code";
        const std::set<std::string> names = expansions(name);
        EXPECT_TRUE((!name.values && !name.names) || name.mayStandForNothing || !names.empty())
            << name.format << " stands for nothing";
        for (const std::string& file : names)
            EXPECT_TRUE(packed.contains(file)) << file << " is not packed";
    }
    EXPECT_THAT(formats, testing::IsEmpty()) << "say in kBuiltNames what these formats are filled with";
}

TEST(PackNames, EveryMessageThatTheCodeNamesIsInTheTable)
{
    const engine::Dictionary& messages = messageTable();
    ASSERT_FALSE(messages.empty());
    for (const Literal& literal : codeLiterals()) {
        if (!looksLikeKey(literal.text) || messages.contains(literal.text) || isWidgetName(literal.text) ||
            kNotMessages.contains(literal.text))
            continue;
        ADD_FAILURE() << literal.file << " names the message " << literal.text << ", which has no text";
    }
}

/// The numbers that follow a word in content: `SE n` in a story, `sound=n` in the dig's effects.
std::set<int> numbersInContent(const std::string& folder, const std::string& pattern)
{
    std::set<int> ids;
    const std::regex expression(pattern);
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDirectory / "content" / folder)) {
        const std::string text = fileText(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), expression); it != std::sregex_iterator(); ++it)
            ids.insert(std::stoi((*it)[1]));
    }
    return ids;
}

/// The enemies' list of sounds, `sounds: {name: id, ...}`.
std::set<int> enemySoundIds()
{
    const std::string enemies = fileText(kSourceDirectory / "content/dig/enemies.yaml");
    const std::size_t start = enemies.find("\nsounds: {");
    const std::string list = enemies.substr(start, enemies.find('}', start) - start);
    std::set<int> ids;
    const std::regex kId(": ([0-9]+)");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), kId); it != std::sregex_iterator(); ++it)
        ids.insert(std::stoi((*it)[1]));
    return ids;
}

/// The values of an enumeration in sound_ids.h, but for its bounds.
std::set<int> enumerators(const std::string& enumeration)
{
    const std::string header = fileText(kSourceDirectory / "src/game/platform/sound_ids.h");
    const std::size_t start = header.find("enum class " + enumeration);
    const std::string body = header.substr(start, header.find("};", start) - start);
    std::set<int> values;
    const std::regex kEnumerator("\\n\\s*([A-Za-z]+) = ([0-9]+),");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), kEnumerator); it != std::sregex_iterator(); ++it) {
        if ((*it)[1] != "Last" && (*it)[1] != "None")
            values.insert(std::stoi((*it)[2]));
    }
    return values;
}

/// The files of every sound that the code or the content names by its number.
std::map<std::string, int> namedSoundFiles()
{
    std::set<int> effects = enumerators("VnSeId");
    effects.merge(numbersInContent("stories", "(?:^|\\s)SE\\s+([0-9]+)"));
    effects.merge(numbersInContent("dig", "sound=([0-9]+)"));
    effects.merge(enemySoundIds());
    std::set<int> music = enumerators("VnBgmId");
    music.merge(numbersInContent("stories", "(?:^|\\s)BGM(?:_ONCE)?\\s+([0-9]+)"));
    music.erase(0); // silence

    std::map<std::string, int> files;
    for (const int id : effects)
        files.emplace("aud_se" + VnAudioController::getSeName(static_cast<VnSeId>(id)), id);
    for (const int id : music)
        files.emplace("aud_bgm" + VnAudioController::getBgmName(static_cast<VnBgmId>(id)), id);
    return files;
}

std::set<std::string> playedEffectFiles()
{
    std::set<std::string> files;
    for (const auto& [file, id] : namedSoundFiles()) {
        if (file.starts_with("aud_se/"))
            files.insert(file);
    }
    return files;
}

TEST(PackNames, EverySoundThatIsNamedIsPacked)
{
    const std::map<std::string, int> named = namedSoundFiles();
    EXPECT_GT(named.size(), 50u);
    for (const auto& [file, id] : named)
        EXPECT_TRUE(packedFiles().contains(file)) << "sound " << id << " is " << file << ", which is not packed";
}

/// Whether a packed text names the file: as a whole string, or without its extension, in quotes or as a word.
bool namesFile(const std::string& text, const std::string& file)
{
    const std::string stem = file.substr(0, file.rfind('.'));
    for (const std::string& name : {file, stem}) {
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
            const auto isNameCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
            const bool startsWord = at == 0 || !isNameCharacter(text[at - 1]);
            const std::size_t end = at + name.size();
            const bool endsWord = end == text.size() || !isNameCharacter(text[end]);
            if (startsWord && endsWord)
                return true;
        }
    }
    return false;
}

/// What is packed for a reader other than the game's code, by the start of its path.
constexpr std::pair<std::string_view, std::string_view> kNamedElsewhere[] = {
    {"repo/", "the repository's first files, named by their entities' ids"},
    {"kit/sample_", "the kit's samples, which the docs show"},
};

/// The dig's tables, which name the pictures of a folder by their bare names: `pic=spark`, `picture: brook_slime`.
constexpr std::pair<std::string_view, std::string_view> kPictureTables[] = {
    {"effect/", "dig/ef.qvd"},
    {"enemy/", "dig/enm.qvd"},
};

bool isNamedByTable(const std::string& path)
{
    return path.ends_with(".qvp") && std::any_of(std::begin(kPictureTables), std::end(kPictureTables), [&](auto table) {
               return path.starts_with(table.first) &&
                      namesFile(packedFiles().at(std::string(table.second)), fs::path(path).stem());
           });
}

/// The literals of all the code that reads the pack, the engine's and the shared formats' included.
std::set<std::string> allCodeLiterals()
{
    std::set<std::string> all;
    for (const Literal& literal : codeLiterals())
        all.insert(literal.text);
    for (const char* folder : {"src/engine", "src/common"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kSourceDirectory / folder)) {
            if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
                for (std::string& text : stringLiterals(fileText(entry.path())))
                    all.insert(std::move(text));
        }
    }
    return all;
}

/// The names that a format literal can give, each conversion standing for any word or number. Only those with a
/// word of their own, so that "%s_%d" matches nothing.
std::vector<std::regex> formatPatterns(const std::set<std::string>& literals)
{
    static const std::regex kToken("[A-Za-z0-9_%/.-]*%[A-Za-z0-9_%/.-]*");
    static const std::regex kWord("[A-Za-z]{3}");
    std::vector<std::regex> patterns;
    for (const std::string& literal : literals) {
        for (auto it = std::sregex_iterator(literal.begin(), literal.end(), kToken); it != std::sregex_iterator();
             ++it) {
            const std::string token = (*it)[0];
            if (std::regex_search(std::regex_replace(token, std::regex("%[0-9]*[ds]"), " "), kWord))
                patterns.push_back(formatPattern(token));
        }
    }
    return patterns;
}

TEST(PackNames, EverythingPackedIsNamed)
{
    std::set<std::string> literals = allCodeLiterals();
    // A name whose values are known counts for those values alone.
    std::set<std::string> expanded;
    for (const BuiltName& name : kBuiltNames) {
        if (name.values || name.words || name.names) {
            expanded.merge(expansions(name));
            literals.erase(std::string(name.format));
        }
    }
    const std::vector<std::regex> patterns = formatPatterns(literals);
    const std::map<std::string, int> sounds = namedSoundFiles();

    std::string texts;
    for (const auto& [path, content] : packedFiles()) {
        if (!path.ends_with(".ogg") && !path.ends_with(".qvp") && !path.ends_with(".ttf") && !path.ends_with(".png"))
            texts += content + '\n';
    }

    for (const auto& [path, content] : packedFiles()) {
        const fs::path file(path);
        const std::string stem = file.stem();
        const auto matches = [&](const std::string& name) {
            return std::any_of(patterns.begin(), patterns.end(),
                               [&](const std::regex& pattern) { return std::regex_match(name, pattern); });
        };
        const bool byCode = expanded.contains(path) || literals.contains(path) || literals.contains(file.filename()) ||
                            literals.contains(stem) || matches(path) || matches(stem) || sounds.contains(path);
        // A page names its styles and pictures from its own folder.
        const bool byContent = namesFile(texts, path) || isNamedByTable(path) ||
                               (path.starts_with("html/") && namesFile(texts, path.substr(5)));
        const bool byOther = std::any_of(std::begin(kNamedElsewhere), std::end(kNamedElsewhere),
                                         [&](const auto& reader) { return path.starts_with(reader.first); });
        EXPECT_TRUE(byCode || byContent || byOther) << path << " is packed, but nothing names it";
    }
}

TEST(PackNames, EveryMessageIsNamed)
{
    std::set<std::string> named;
    for (const Literal& literal : codeLiterals())
        named.insert(literal.text);
    // The layouts' captions (@KEY) are filled in when they are packed; the help and the masters name messages too.
    std::string sources;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDirectory / "content")) {
        if (entry.is_regular_file() && entry.path().parent_path().filename() != "messages")
            sources += fileText(entry.path()) + '\n';
    }
    const std::regex kPage("(.*)_P[0-9]+");
    for (const auto& [key, text] : messageTable()) {
        std::smatch page;
        // A tutorial's later pages follow its first: "KEY", "KEY_P2", "KEY_P3".
        const std::string first = std::regex_match(key, page, kPage) ? page[1].str() : key;
        EXPECT_TRUE(named.contains(key) || named.contains(first) || namesFile(sources, key))
            << key << " (" << text.string() << ") is in the table, but nothing names it";
    }
}

TEST(PackNames, WhatTheServerServesIsNamedByTheWorld)
{
    const std::string masters = fileText(common::packDirectory() / "server/masters.json");
    const std::vector<int> gachas = masterIds("gachas");
    const fs::path root = common::packDirectory() / "www";
    std::set<std::string> served;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string path = fs::relative(entry.path(), root);
        if (entry.is_regular_file() && path.find(".android.") == std::string::npos)
            served.insert(path);
    }
    EXPECT_FALSE(served.empty());
    for (const std::string& path : served) {
        // A gacha's background is named by its id.
        const bool isBackground = std::any_of(gachas.begin(), gachas.end(), [&](int id) {
            return path == "gacha/background_" + std::to_string(id) + ".jpg";
        });
        EXPECT_TRUE(isBackground || masters.find('"' + path + '"') != std::string::npos)
            << path << " is served, but nothing names it";
    }
    const std::regex kServedPicture("\"(banner/[^\"]+)\"");
    for (auto it = std::sregex_iterator(masters.begin(), masters.end(), kServedPicture); it != std::sregex_iterator();
         ++it)
        EXPECT_TRUE(served.contains((*it)[1])) << (*it)[1] << " is named, but not served";
}

} // namespace
} // namespace velorn
