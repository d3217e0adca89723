// The fills of every table, in start-up order. Kept apart from the tables' shared state, which the
// tables themselves use: the state knows no table, so no table depends on itself through it.
#include "quillonedit/tables/Tables.h"

#include "quillonedit/tables/TableState.h"

namespace quillon {

void ResetTables()
{
    detail::tableState() = detail::TableState{};
}

void FillAllTables(const std::function<void()>& yieldToEventLoop)
{
    auto yield = [&] {
        if (yieldToEventLoop)
            yieldToEventLoop();
    };
    // The pick-list fills append, so start from empty tables every time.
    ResetTables();

    LoadVocabularyTable();
    LoadVocabularyTokens();

    LoadVoiceNumbers();
    LoadVoiceWordsAtoM();
    LoadVoiceWordsNtoZ();
    LoadVoiceSpecialWords();
    LoadCallSignCharacters();

    LoadSpecialWordList();
    yield();
    LoadCwCharacterList();
    yield();
    LoadPagingToneTable();
    yield();
    LoadCalendarTables();
    yield();
}

} // namespace quillon
