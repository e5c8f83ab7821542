/*
 * Times render::previewPage on UTF-8 French messages of about 4 KB, 64 KB and 1 MB, each built by
 * repeating one block of tagged prose. The message and the default captions are made before the
 * timed loop, so an iteration covers only the call and the release of its result. Throughput is
 * reported in bytes of input, which lets the sizes be compared with one another.
 */
#include "render/PreviewPage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

// About 1 KB of a forum answer that uses every tag of every dialect once.
constexpr std::string_view kMessageUnit =
    "Bonjour, voici la [b]réponse[/b] à votre [U]question[/u] sur le [i]forum[/i], avec [s]ceci[/s] "
    "[no]barré[/no], [g]gras[/g] et [strike]rayé[/strike].\r\n"
    "[rouge]rouge[/rouge] [vert]vert[/vert] [bleu]bleu[/bleu] <gras>g</gras> <ital>i</ital> "
    "<souligne>s</souligne> <code>x = 1;</code>\r\n"
    "Voir [lien=http://a.example/page]la page[/lien] ou [lien]http://b.example[/lien], "
    "[URL=\"http://c.example\"]C[/URL] et [url]http://d.example/x?y=1[/url].\r\n"
    "[#FF0000]rouge[/#FF0000] [#00f]bleu[/#00f] [color=green]vert[/color] [color=\"navy\"]marine[/color]\r\n"
    "[cpp]int a = 0;[/cpp] [fixed]fixe[/fixed] [codebox]boîte[/codebox] [code]code[/code] [php]echo 1;[/php]\r\n"
    "[center]centre[/center] [left]gauche[/left] [right]droite[/right] [indent]retrait[/indent]\r\n"
    "Écrivez à [email]moderation@example.org[/email].\r\n"
    "[spoiler]secret[/spoiler] [spoil]caché[/spoil] [mod]modération[/mod] [cite]citation[/cite] "
    "H[sub]2[/sub]O et x[sup]2[/sup]\r\n"
    "[quote=\"Anne\"]Comment faire ?[/quote] [quote]Ainsi.[/quote]\r\n"
    "[img]http://e.example/image.png[/img]\r\n"
    "[list=1][*]un[*]deux[/list] [list=a][*]a[/list] [list][*]point[/list]\r\n"
    "[size=2]petit[/size] [size=\"5\"]grand[/size] [size=150]150 %[/size]\r\n"
    "Merci de votre patience, l'équipe de modération reste à votre disposition.\r\n";

std::string makeMessage(std::size_t size)
{
    std::string message;
    // Only whole units are appended, so no tag or multi-byte character is cut. The result can pass
    // `size` by up to one unit less a byte, and a size of 0 gives an empty message.
    while (message.size() < size)
        message += kMessageUnit;
    return message;
}

void BM_PreviewPage(benchmark::State &state)
{
    const std::string message = makeMessage(static_cast<std::size_t>(state.range(0)));
    const render::PreviewCaptions captions;
    for (auto _ : state)
        benchmark::DoNotOptimize(render::previewPage(message, captions));
    // Uses the length of the message really built, since it may exceed the size asked for.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * message.size()));
}

} // namespace

BENCHMARK(BM_PreviewPage)->Arg(4 << 10)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
