#include "engine/ui/Font.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

TEST(FontTest, DefaultFontHasGermanRussianAndTheSuits)
{
    const std::shared_ptr<Font> font = Font::Default();
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->Covers(Font::RequiredCharacters)) << font->Files(false).front();
    EXPECT_TRUE(font->Covers(U"Привет, Größe ♠♥♦♣"));
}

TEST(FontTest, BoldHasAFaceOfItsOwn)
{
    const std::shared_ptr<Font> font = Font::Default();
    ASSERT_TRUE(font);
    FontFace* regular = font->MainFace(false, 20);
    FontFace* bold = font->MainFace(true, 20);
    ASSERT_TRUE(regular && bold);
    EXPECT_NE(regular, bold);
    // A bold face is wider.
    EXPECT_GT(bold->GetGlyph(U'm').advance, regular->GetGlyph(U'm').advance);
}

TEST(FontTest, TakesMissingCharactersFromTheNextFileThatHasThem)
{
    // DejaVu's maths face has Latin letters and the suits but no Cyrillic.
    const std::filesystem::path maths = "/usr/share/fonts/truetype/dejavu/DejaVuMathTeXGyre.ttf";
    const std::shared_ptr<Font> sans = Font::Default();
    ASSERT_TRUE(sans);
    if (!std::filesystem::exists(maths))
        GTEST_SKIP() << maths << " is not installed";
    const std::shared_ptr<Font> chain = Font::FromFiles("Chain", {maths, sans->Files(false).front()});
    FontFace* main = chain->MainFace(false, 16);
    ASSERT_TRUE(main);
    ASSERT_FALSE(main->Provides(U'Ж'));
    EXPECT_EQ(chain->FaceFor(U'A', false, 16), main);
    FontFace* fallback = chain->FaceFor(U'Ж', false, 16);
    ASSERT_TRUE(fallback);
    EXPECT_NE(fallback, main);
    EXPECT_TRUE(fallback->Provides(U'Ж'));
    // A character no file has is drawn by the main face, as its missing-character box.
    EXPECT_EQ(chain->FaceFor(U'\U0010FFFD', false, 16), main);
}

TEST(FontTest, DrawsEachGlyphOnce)
{
    const std::shared_ptr<Font> font = Font::Default();
    ASSERT_TRUE(font);
    FontFace* face = font->MainFace(false, 23);
    ASSERT_TRUE(face);
    const Glyph& first = face->GetGlyph(U'Ж');
    const uint64_t drawn = FontFace::GlyphsDrawn();
    const Glyph& again = face->GetGlyph(U'Ж');
    EXPECT_EQ(FontFace::GlyphsDrawn(), drawn);
    EXPECT_EQ(&first, &again);
    EXPECT_GE(first.slot.page, 0);
    EXPECT_GT(first.width, 0);
    // A space has an advance but no picture.
    EXPECT_EQ(face->GetGlyph(U' ').slot.page, -1);
    EXPECT_GT(face->GetGlyph(U' ').advance, 0);
}
