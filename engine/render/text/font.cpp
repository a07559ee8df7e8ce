/*
 * Loads a font file, turns text into placed glyphs and draws single glyphs as distance fields.
 * Decode opens the same bytes twice: FreeType supplies the outlines that Draw renders, HarfBuzz
 * the tables that Has and Shape consult, so Decode has to succeed before these are called. Draw
 * rasterises an outline for its coverage, flattens the same outline into segments and hands both
 * to CoverageToDistance. Shape and Draw work in storage kept by Face, so calls on one font must
 * not overlap.
 */
#include "engine/render/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/base/describe.h"
#include "engine/render/text/distance_field.h"

namespace engine {
namespace {

/// FreeType counts in 64ths of a texel.
constexpr int kSubtexels = 64;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

/// Follows an outline with straight segments.
struct Flattener {
    std::vector<OutlineSegment> segments;
    Vec2 pen{};

    static Vec2 Point(const FT_Vector* point) { return Vec2(point->x, point->y) / 64.0f; }

    int LineTo(Vec2 to) {
        segments.push_back({pen, to});
        pen = to;
        return 0;
    }

    // A cubic curve cut into n equal steps of t strays from its chords by at most 0.75 * bend / (n
    // * n), so this step count keeps the error within kTolerance texels. A bend of 3 gives
    // sqrt(56.25) = 7.5, hence 8 steps.
    int CurveTo(Vec2 b, Vec2 c, Vec2 d) {
        constexpr float kTolerance = 0.04f;
        // Copied, since LineTo moves the pen while the loop still needs the start.
        const Vec2 a = pen;
        const float bend = std::max(glm::length(a - 2.0f * b + c), glm::length(b - 2.0f * c + d));
        const int steps = 1 + static_cast<int>(std::sqrt(0.75f * bend / kTolerance));
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps, s = 1 - t;
            LineTo(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
        }
        return 0;
    }
};

std::vector<OutlineSegment> Flatten(FT_Outline& outline) {
    using Point = const FT_Vector*;
    // The callbacks return 0 because any other value would stop the decomposition.
    const FT_Outline_Funcs steps{
        .move_to =
            [](Point to, void* self) {
                // FreeType itself draws each contour back to its start, so a move adds no segment.
                static_cast<Flattener*>(self)->pen = Flattener::Point(to);
                return 0;
            },
        .line_to =
            [](Point to, void* self) {
                return static_cast<Flattener*>(self)->LineTo(Flattener::Point(to));
            },
        .conic_to =
            [](Point control, Point to, void* self) {
                auto& flattener = *static_cast<Flattener*>(self);
                const Vec2 middle = Flattener::Point(control), end = Flattener::Point(to);
                // A quadratic curve equals the cubic whose controls lie two thirds of the way from
                // each end to its control point.
                return flattener.CurveTo(Lerp(flattener.pen, middle, 2.0f / 3),
                                         Lerp(end, middle, 2.0f / 3), end);
            },
        .cubic_to =
            [](Point first, Point second, Point to, void* self) {
                return static_cast<Flattener*>(self)->CurveTo(
                    Flattener::Point(first), Flattener::Point(second), Flattener::Point(to));
            }};
    Flattener flattener;
    FT_Outline_Decompose(&outline, &steps, &flattener);
    return std::move(flattener.segments);
}

}  // namespace

// Members are destroyed from the last to the first. `file` stands first because FreeType and
// HarfBuzz read its bytes in place, so it must outlive them and stay unchanged.
struct Font::Face {
    Bytes file;
    float weight = 0;
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face outlines = nullptr;  ///< Belongs to the library.
    Handle<hb_font_t, hb_font_destroy> shaper;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer;
    std::vector<ShapedGlyph> shaped;
};

ENGINE_TYPE(Font, Asset);

Font::Font() : m_Face(std::make_unique<Face>()) {}
Font::~Font() = default;

Bytes Font::Encode(ByteView file, float weight) {
    ByteWriter writer;
    writer.Write(weight);
    writer.WriteString(AsText(file));
    return std::move(writer.bytes);
}

void Font::Decode(ByteReader& reader, ReadContext&) {
    Face& face = *m_Face;
    face.weight = reader.Read<float>();
    face.file = reader.ReadArray<uint8_t>();

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw DataError("FreeType does not start.");
    // Owned from here on, so the throw below releases it.
    face.library.reset(library);
    const auto size = static_cast<FT_Long>(face.file.size());
    if (FT_New_Memory_Face(library, face.file.data(), size, 0, &face.outlines) != 0 ||
        !FT_IS_SCALABLE(face.outlines))
        throw DataError("Not a scalable font.");

    // The shaper keeps its own references to the face and the blob, so these two handles may end
    // with the function.
    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(
        AsText(face.file).data(), face.file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    face.shaper.reset(hb_font_create(tables.get()));
    face.buffer.reset(hb_buffer_create());
}

size_t Font::MemorySize() const { return sizeof *this + m_Face->file.size(); }

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_Face->shaper.get(), character, &glyph);
}

std::span<const ShapedGlyph> Font::Shape(std::string_view text) {
    // Digits of one width keep a counting number from jittering.
    constexpr hb_feature_t kEvenDigits{HB_TAG('t', 'n', 'u', 'm'), 1, 0, HB_FEATURE_GLOBAL_END};

    hb_buffer_t* buffer = m_Face->buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    // Set before the guess, which fills in only what is still unset.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));  // Not the locale's.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_Face->shaper.get(), buffer, &kEvenDigits, 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // HarfBuzz's default scale is the font's own units, so dividing by this gives ems: an advance
    // of 1000 in an em of 2000, with a weight of 0.02, becomes 0.52.
    const float em = m_Face->outlines->units_per_EM;
    m_Face->shaped.clear();
    for (unsigned i = 0; i < count; ++i)
        m_Face->shaped.push_back({glyphs[i].codepoint, glyphs[i].cluster,
                                  places[i].x_advance / em + m_Face->weight,
                                  Vec2(places[i].x_offset, places[i].y_offset) / em});
    return m_Face->shaped;
}

GlyphPicture Font::Draw(uint32_t glyph, int texelsPerEm) {
    FT_Face face = m_Face->outlines;
    // A glyph that fails to load comes back blank, like one without an outline, such as a space.
    if (FT_Set_Pixel_Sizes(face, 0, texelsPerEm) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->outline.n_points == 0)
        return {};

    FT_Outline& outline = face->glyph->outline;
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const float em = static_cast<float>(texelsPerEm);
    const float margin = (kReach + m_Face->weight) * em;
    // At 32 texels per em and no weight the margin is 4: a left edge at 1.5 starts the picture at
    // floor(-2.5) = -3, and the outline moves right by 3 texels, or 192 subtexels.
    const Vec2 min = glm::floor(Vec2(box.xMin, box.yMin) / float{kSubtexels} - margin);
    const Vec2 max = glm::ceil(Vec2(box.xMax, box.yMax) / float{kSubtexels} + margin);
    FT_Outline_Translate(&outline, std::lround(-min.x) * kSubtexels,
                         std::lround(-min.y) * kSubtexels);

    GlyphPicture picture{.width = static_cast<int>(max.x - min.x),
                         .height = static_cast<int>(max.y - min.y),
                         .bounds = {min / em, max / em}};
    picture.texels.resize(static_cast<size_t>(picture.width) * picture.height);
    FT_Bitmap coverage{.rows = static_cast<unsigned>(picture.height),
                       .width = static_cast<unsigned>(picture.width),
                       .pitch = picture.width,
                       .buffer = picture.texels.data(),
                       .num_grays = 256,
                       .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(m_Face->library.get(), &outline, &coverage);

    std::vector<OutlineSegment> segments = Flatten(outline);
    for (auto& [from, to] : segments) {
        // The positive pitch puts the top row first, while the outline's y grows upwards: at a
        // height of 20, y = 5 becomes 15.
        from.y = picture.height - from.y;
        to.y = picture.height - to.y;
    }
    CoverageToDistance(picture.texels, picture.width, segments, kReach * em, m_Face->weight * em);
    return picture;
}

}  // namespace engine
