/*
 * Covers the choice of a language, the lookup of texts, the forms of numbers and times, and record
 * files that meet bad content or failing writes. The text tests provide a language table as a
 * resource, start a Locale under some system language and read which language it settled on. The
 * file tests work in the data folder with a one-field record and compare what is on the disk
 * afterwards.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "framework/storage/JsonSerrializer.h"
#include "framework/storage/Persistence.h"
#include "framework/text/Locale.h"
#include "framework/text/LocaleKey.h"
#include "framework/text/StringUtility.h"
#include "support/EngineTest.h"

#include <sys/resource.h>

#include <csignal>

namespace {

class Texts : public EngineTest {
protected:
    // Each call creates another Locale, so one test can start the texts several times; the stored
    // language and the provided tables carry over between the calls.
    ELang Start(const char* systemLanguage, bool prefersStored = false)
    {
        Application::Get().SystemLanguage = systemLanguage;
        Locale& locale = SceneObject::Create("Locale").Add<Locale>(prefersStored);
        locale.Init({});
        Step(2);
        return locale.CurrentLanguage();
    }

    static void ProvideTable(ELang lang, const std::vector<LocaleEntry>& entries)
    {
        // The table names its own language: one whose `langCode` is no known language counts as
        // broken, as the `XX` case below shows.
        Resources::Provide(Locale::FileOf(lang), ToJson(LocaleData{std::string(EnumName(lang)), entries}));
    }
};

struct Switches {
    bool IsOn = false;
    static constexpr bool IS_VALUE_RECORD = true;
};
BOOST_DESCRIBE_STRUCT(Switches, (), (IsOn))

} // namespace

TEST_F(Texts, TheLanguageIsTheStoredOneOnlyWhereThatIsPreferred)
{
    ProvideTable(ELang::FR, {{"SID_A", "fr"}});
    ProvideTable(ELang::DE, {{"SID_A", "de"}});
    Locale::SetLanguage(ELang::FR);
    // The same system language gives two results: the stored FR wins where it is preferred,
    // otherwise the `de` of `de_AT` picks DE.
    EXPECT_EQ(Start("de_AT", true), ELang::FR);
    EXPECT_EQ(Start("de_AT", false), ELang::DE);
    EXPECT_EQ(Start("uk_UA"), ELang::EN);
}

TEST_F(Texts, ABrokenTableFallsBackToEnglishAndIsTriedAgainNextTime)
{
    // The first text breaks off in the middle of the JSON, the second parses but names an unknown
    // language; both have to end in the same fallback.
    for (const char* broken : {"{\"langCode\": ", R"({"langCode": "XX", "data": []})"}) {
        Resources::Provide(Locale::FileOf(ELang::JA), broken);
        EXPECT_EQ(Start("ja_JP"), ELang::EN);
        // Japanese stays the stored choice although English is shown, so the fallback does not
        // overwrite what was asked for.
        EXPECT_EQ(Persistence::ELang(), static_cast<int>(ELang::JA));
        EXPECT_THAT(TakeErrors(), testing::Contains("Can't load locale JA. Try to load English"));
    }
}

TEST_F(Texts, AKeyIsTrimmedPrefixedAndItsOwnFallback)
{
    // No Locale has been started yet, so the key comes back untouched, blanks included.
    EXPECT_EQ(Locale::GetText(" SID_BAY "), " SID_BAY ");
    // With the same key given twice, the first entry wins.
    ProvideTable(ELang::EN, {{"SID_BAY", "Bay"}, {"SID_BAY", "Second"}});
    Start("en");
    EXPECT_EQ(Locale::GetText(" SID_BAY "), "Bay");
    // Trimming takes in Unicode blanks as well, such as the no-break space and the ideographic
    // space, not only those of ASCII.
    EXPECT_EQ(Locale::GetText("\v\f\u00A0SID_BAY\u3000\u2029\t"), "Bay");
    EXPECT_EQ(Locale::GetText("\u2003SID_COVE\u0085"), "SID_COVE");
    // LocaleKey puts `SID_` in front: BAY is looked up as SID_BAY, and the unknown COVE shows its
    // prefixed key. An empty key gives an empty text, not a bare prefix.
    EXPECT_EQ(LocaleKey("BAY").Text(), "Bay");
    EXPECT_EQ(LocaleKey("COVE").Text(), "SID_COVE");
    EXPECT_EQ(LocaleKey().Text(), "");
}

TEST_F(Texts, ShortNumbersRoundHalvesToEven)
{
    // Both 2.25 and 1250 / 1000 = 1.25 are exact halves in binary, so they really test the
    // rounding to the even digit: 2.2 and 1.2, not 2.3 and 1.3. A value of -0.01 has to lose its
    // minus sign as it rounds to zero.
    const struct {
        float value;
        bool isLong, isCost;
        const char* text;
    } cases[] = {
        {0, false, true, "SID_FREE"},
        {0, true, false, "0.0"},
        {-0.01F, false, false, "0"},
        {2.25F, false, false, "2.2"},
        {100, false, false, "100"},
        {1000.96F, false, false, "1001"},
        {1001, true, false, "1 K"},
        {1250, false, false, "1.2 K"},
        {std::numeric_limits<float>::max(), false, false, "SID_VERY_MUCH"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtility::GetShortenStringValue(c.value, c.isLong, c.isCost), c.text);
}

TEST_F(Texts, DurationsAndTimesKeepTheirForms)
{
    // Hours run on past a day here: 93609 = 26 * 3600 + 9. The time span further down splits the
    // days off instead, so 27 h 7 min becomes 1 day, 3 hours and 7 minutes.
    EXPECT_EQ(StringUtility::DurationToTimeNumber(93609), "26:00:09");
    EXPECT_EQ(StringUtility::DurationToTime(307, true), "05:07");
    EXPECT_EQ(StringUtility::DurationToTime(7500, true), "2h 5min ");
    EXPECT_EQ(StringUtility::DurationToTime(45, false), "45s ");
    EXPECT_EQ(StringUtility::TimeSpanToString(std::chrono::minutes(27 * 60 + 7)), "01:03:07");

    const WallTime time(std::chrono::milliseconds(1'700'000'000'123));
    // The fraction has seven digits, so 123 ms is padded to 1230000.
    EXPECT_EQ(StringUtility::SerializeTime(time), "2023-11-14T22:13:20.1230000Z");
    EXPECT_EQ(StringUtility::DeserializeTime(StringUtility::SerializeTime(time)), time);
    EXPECT_THROW(StringUtility::DeserializeTime("2023-11-14"), std::invalid_argument);
}

using RecordFiles = EngineTest;

TEST_F(RecordFiles, AnUnreadableFileIsKeptAsideBeforeTheDefaultReplacesIt)
{
    WriteFileAtomically(DataFolder() / "S.json", "{\"IsOn\": tru");
    // Starts as true, so that the check below proves that the loader cleared it.
    bool isLoaded = true;
    EXPECT_FALSE(JsonSerrializer<Switches>::DeserializerClass("S.json", isLoaded).IsOn);
    EXPECT_FALSE(isLoaded);
    EXPECT_EQ(ReadFile(DataFolder() / "S.json"), R"({"IsOn":false})");
    EXPECT_EQ(ReadFile(DataFolder() / "S.json.corrupt"), "{\"IsOn\": tru");
}

/// Lets this process write files of a few bytes only, as a full disk would.
class FileSizeLimit {
public:
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead, which the code under test can report.
    explicit FileSizeLimit(rlim_t bytes) : _signal(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. The hard one stays as it was, because an ordinary
        // process could not raise it again afterwards.
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit()
    {
        // The limit goes first: were the signal's handling restored before it, a write in between
        // could still end the process.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _signal);
    }

private:
    rlimit _before{};
    void (*_signal)(int);
};

TEST_F(RecordFiles, AWriteThatRunsOutOfRoomSaysSoAndLeavesTheOldFile)
{
    const std::filesystem::path path = DataFolder() / "S.json";
    WriteFileAtomically(path, "old");
    // Smaller than what is written at once, the text is only written on the way to the disk.
    for (const size_t size : {100, 100'000}) {
        const FileSizeLimit limit(50);
        EXPECT_THAT([&] { WriteFileAtomically(path, std::string(size, 'x')); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("File too large")))
            << size;
    }
    EXPECT_EQ(ReadFile(path), "old");
}

TEST_F(RecordFiles, AFailedWriteIsLoggedAndNotThrown)
{
    // A plain file stands where the path below needs a folder, so nothing can be written or read
    // under it.
    WriteFileAtomically(DataFolder() / "file", "");
    bool isLoaded = true;
    EXPECT_FALSE(JsonSerrializer<Switches>::SerializeClass({true}, "file/S.json"));
    JsonSerrializer<Switches>::DeserializerClass("file/S.json", isLoaded);
    EXPECT_EQ(TakeErrors().size(), 2U);
}
