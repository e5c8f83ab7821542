/*
 * Maps the cause of a failed file operation to a text key, and fills that key's text with the
 * path. A cause without a key falls back to the error's own message.
 */
#include "FailureText.h"

#include "UiTextKeys.h"

namespace {

const UiTextKey *keyOf(FileError::Cause cause)
{
    switch (cause) {
    case FileError::Cause::PermissionDenied:
        return &uitext::EchecAccesRefuse;
    case FileError::Cause::NoSpace:
        return &uitext::EchecDisquePlein;
    case FileError::Cause::ReadOnlyFileSystem:
        return &uitext::EchecLectureSeule;
    case FileError::Cause::FolderGone:
        return &uitext::EchecDossierDisparu;
    case FileError::Cause::NameTooLong:
        return &uitext::EchecNomTropLong;
    case FileError::Cause::TooBig:
        return &uitext::EchecTropGros;
    case FileError::Cause::Other:
        break;
    }
    return nullptr;
}

} // namespace

FailureText failureText(const LanguageTexts &texts, const FileError &error)
{
    const UiTextKey *key = keyOf(error.cause());
    if (!key)
        return {error.message(), QString()};
    // A single arg() call, so a "%1" inside the path itself is left as it stands.
    return {texts.text(*key).arg(error.path()), error.reason()};
}
