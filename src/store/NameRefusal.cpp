/*
 * Turns a refusal into words in two steps: refusedNameMessage() sends the request to the rules for
 * new or for renamed names, and these give a text key or nothing. Only a key reaches the caller's
 * lookup, so a silent refusal never asks for a text.
 */
#include "NameRefusal.h"

namespace store {
namespace {

// Expects an answer other than Free, which the caller has already turned away: with NewForum, even
// Free would give a message here.
std::optional<UiTextKey> newNameKey(NameRequest request, NameAnswer answer)
{
    if (answer == NameAnswer::ForbiddenCharacter)
        return uitext::CaracteresInterdits;
    switch (request) {
    case NameRequest::NewForum:
        return uitext::ImpossibleAjouter;
    case NameRequest::NewCanned:
        // A title taken is passed over: the list already shows it.
        return answer == NameAnswer::TooLong ? std::optional(uitext::ImpossibleAjouter) : std::nullopt;
    // Only NewSubcat comes here, as the rename requests go to renamedNameKey().
    default:
        switch (answer) {
        case NameAnswer::NamesACannedSpeech:
            return std::nullopt;
        case NameAnswer::TooLong:
            return uitext::ImpossibleAjouter;
        default:
            return uitext::NomPris;
        }
    }
}

std::optional<UiTextKey> renamedNameKey(NameRequest request, NameAnswer answer)
{
    const bool subcat = request == NameRequest::RenamedSubcat;
    switch (answer) {
    case NameAnswer::ForbiddenCharacter:
        return uitext::CaracteresInterdits;
    case NameAnswer::Taken:
    case NameAnswer::TakenInAnotherCase:
        return subcat ? uitext::NomPris : uitext::ImpossibleModifier;
    case NameAnswer::TooLong:
        return subcat ? std::nullopt : std::optional(uitext::ImpossibleModifier);
    case NameAnswer::TakenAndNamesACannedSpeech:
        return uitext::NomPris;
    // A renamed subcategory that takes a canned speech's name, without that name being listed as a
    // subcategory too, ends here and gets no message.
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<QString> refusedNameMessage(NameRequest request, NameAnswer answer, const TextLookup &text)
{
    if (answer == NameAnswer::Free)
        return std::nullopt;
    const bool renamed = request == NameRequest::RenamedForum || request == NameRequest::RenamedCanned
                         || request == NameRequest::RenamedSubcat;
    const std::optional<UiTextKey> key = renamed ? renamedNameKey(request, answer) : newNameKey(request, answer);
    return key ? std::optional(text(*key)) : std::nullopt;
}

} // namespace store
