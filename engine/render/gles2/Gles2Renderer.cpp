/*
 * Draws 2D commands through OpenGL ES 2.0 with few draw calls. A command resolves its program and
 * texture to records, has its vertices mapped to window pixels and joins the batch that batchFor
 * picks; flush later sends the batches in order through applyState and drawBatch. Clip changes,
 * clears, readback and replacing or deleting an object that pending batches use flush first, so
 * those batches are drawn under the state they were submitted with. The cached bindings must
 * follow the GL calls made here, and after a lost context invalidateStateCache drops cache,
 * records and batches together.
 */
#include "engine/render/gles2/Gles2Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/scene/Texture2D.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace eng {

namespace {

// Uniform names a program may use for the projection and the sampler.
const char* const kMvpNames[] = {"u_MVPMatrix", "u_mvp", "u_projection"};
const char* const kTextureNames[] = {"u_texture", "u_texture0", "u_sampler"};

// Tries the names in order and gives the first location found. With none it gives -1, which
// applyState takes as nothing to send.
int findUniform(GLuint program, const char* const* names, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const int loc = glGetUniformLocation(program, names[i]);
        if (loc >= 0) return loc;
    }
    return -1;
}

std::string shaderLog(GLuint shader) {
    GLint len = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
    std::string text(len > 0 ? static_cast<size_t>(len) : 0u, '\0');
    if (len > 0) glGetShaderInfoLog(shader, len, nullptr, &text[0]);
    // The reported length counts the terminating null, so the string is rebuilt through c_str() to
    // end before it.
    return text.c_str();
}

// The caller owns the shader it gets. On 0 nothing is left to free: a shader that does not compile
// is logged and deleted here.
GLuint compileShader(GLenum type, const std::string& source, const std::string& programName) {
    GLuint shader = glCreateShader(type);
    if (!shader) return 0;
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        ENG_LOG("gles2: %s shader of program '%s' does not compile: %s",
                type == GL_VERTEX_SHADER ? "vertex" : "fragment", programName.c_str(),
                shaderLog(shader).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Handles carry the context generation in their high half, so a handle from a lost context never
// finds a record of the new one.
uintptr_t makeHandle(uint32_t generation, size_t index) {
    // The index is stored plus one, so generation 3 and index 0 give 0x300000001.
    return (static_cast<uintptr_t>(generation) << 32) | static_cast<uintptr_t>(index + 1);
}

// Finds the record behind a handle; null for handle 0, another generation or a slot not in use.
// The pointer goes into the vector, so it must not be kept across an allocate, which may move the
// records.
template <typename Record>
Record* recordFor(std::vector<Record>& records, uintptr_t handle, uint32_t generation) {
    if (handle == 0 || static_cast<uint32_t>(handle >> 32) != generation) return nullptr;
    // A low half of 0 wraps to the largest size_t and fails the range test below.
    const size_t index = static_cast<size_t>(handle & 0xFFFFFFFFu) - 1;
    if (index >= records.size() || !records[index].used) return nullptr;
    return &records[index];
}

// Takes the slot freed last, or adds one when none is free. Within a generation a reused slot
// gives the same handle value again, so whoever deletes an object must forget its handle.
template <typename Record>
uintptr_t allocate(std::vector<Record>& records, std::vector<size_t>& freeList, uint32_t generation) {
    size_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = records.size();
        records.emplace_back();
    }
    records[index] = Record();
    records[index].used = true;
    return makeHandle(generation, index);
}

}  // namespace

namespace {
// Shared by every renderer, so handles of one renderer never match records of a later one.
uint32_t sNextGeneration = 1;
}  // namespace

Gles2Renderer::Gles2Renderer() : generation_(sNextGeneration++) {}

// Batches still pending are dropped, not drawn.
Gles2Renderer::~Gles2Renderer() {
    // Destroy the renderer before its context; objects of a lost context were forgotten already.
    for (const TextureRecord& t : textures_) {
        if (t.used && t.name) glDeleteTextures(1, &t.name);
    }
    for (const ProgramRecord& p : programs_) {
        if (p.used && p.name) glDeleteProgram(p.name);
    }
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
}

bool Gles2Renderer::init(int width, int height) {
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    if (stencilBits < 8)
        ENG_LOG("gles2: the context has %d stencil bits; clipping nodes need 8", stencilBits);
    // The size comes first, because restoreDefaults sets the GL viewport from width_ and height_.
    setViewportSize(width, height);
    restoreDefaults();
    // Without a name lookup: a name as long as these would be a heap string every frame.
    GLProgramCache* cache = GLProgramCache::getInstance();
    defaultTextured_ = cache->getDefaultProgram(true);
    defaultColor_ = cache->getDefaultProgram(false);
    ensureBuffers();
    return vbo_ != 0 && ibo_ != 0;
}

void Gles2Renderer::setViewportSize(int width, int height) {
    // At least one pixel each way, so updateProjection never divides by zero.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    updateProjection();
    glViewport(0, 0, width_, height_);
}

void Gles2Renderer::updateProjection() {
    // Column-major ortho: window pixels (0..w, 0..h) to clip space.
    std::memset(mvp_, 0, sizeof(mvp_));
    // Scale 2 / w and offset -1 take x = 0 to -1 and x = w to 1. At a width of 800 the scale is
    // 0.0025, and x = 400 lands on 0.
    mvp_[0] = 2.f / static_cast<float>(width_);
    mvp_[5] = 2.f / static_cast<float>(height_);
    mvp_[10] = -1.f;
    mvp_[12] = -1.f;
    mvp_[13] = -1.f;
    mvp_[15] = 1.f;
    // Each program record remembers the serial it was last sent, so a new number makes applyState
    // send the matrix again at the program's next use.
    ++mvpSerial_;
}

// Makes the buffer names on first use and again after invalidateStateCache has zeroed them.
// Storage comes later, in drawBatch.
void Gles2Renderer::ensureBuffers() {
    if (vbo_ && ibo_) return;
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
}

void Gles2Renderer::restoreDefaults() {
    // Pending batches belong to the clip that is about to be reset.
    flush();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glViewport(0, 0, width_, height_);
    scissorOn_ = false;
    // setScissorBox raises negative widths to 0, so -1 matches no request and the next box always
    // reaches GL.
    scissorBox_[2] = -1;
    stencilState_ = 0;
    // Makes the next applyState send the program and blend function even when the cached values
    // match.
    stateKnown_ = false;
}

void Gles2Renderer::invalidateStateCache() {
    // Whatever was batched refers to dead objects.
    batchCount_ = 0;
    // The new number makes every handle still held by a texture or program stale: recordFor
    // refuses it, and the object gets a new record at its next upload or build.
    generation_ = sNextGeneration++;
    textures_.clear();
    programs_.clear();
    // The free lists go with the records, since their indices would point past the end of the
    // emptied vectors.
    freeTextures_.clear();
    freePrograms_.clear();
    vbo_ = ibo_ = 0;
    boundTexture_ = 0;
    usedProgram_ = 0;
    stateKnown_ = false;
    scissorOn_ = false;
    scissorBox_[2] = -1;
    stencilState_ = 0;
}

int Gles2Renderer::getLiveTextureCount() const {
    return static_cast<int>(std::count_if(textures_.begin(), textures_.end(),
                                          [](const TextureRecord& t) { return t.used && t.name != 0; }));
}

// A program that failed to build keeps a used record with name 0, so the name is tested as well.
int Gles2Renderer::getLiveProgramCount() const {
    return static_cast<int>(std::count_if(programs_.begin(), programs_.end(),
                                          [](const ProgramRecord& p) { return p.used && p.name != 0; }));
}

// ---- frame ----

void Gles2Renderer::beginFrame() {
    // Without a name lookup: a name as long as these would be a heap string every frame.
    GLProgramCache* cache = GLProgramCache::getInstance();
    defaultTextured_ = cache->getDefaultProgram(true);
    defaultColor_ = cache->getDefaultProgram(false);
    ensureBuffers();
    // Reset before the clips are closed below, so batches flushed there count toward this frame.
    drawCalls_ = 0;
    setScissorEnabled(false);
    if (stencilState_ != 0) endStencil();
}

void Gles2Renderer::endFrame() {
    // Comes before the check for an open clip, so the last commands are still drawn through the
    // clip they were submitted under.
    flush();
    if (stencilState_ != 0) {
        ENG_LOG("gles2: a stencil clip was left open at the end of the frame");
        endStencil();
    }
    lastFrameDrawCalls_ = drawCalls_;
}

void Gles2Renderer::clear(const Color4F& color) {
    if (isDrawingSkipped()) return;
    flush();
    // glClear obeys the scissor test, which would leave everything outside the box as it was.
    if (scissorOn_) glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (scissorOn_) glEnable(GL_SCISSOR_TEST);
}

// ---- resources ----

uint32_t Gles2Renderer::textureName(const Texture2D* texture) {
    // The result is 0 both without a texture and for one not uploaded in this context; drawQuads
    // tells the two apart by cmd.texture.
    if (!texture) return 0;
    const TextureRecord* r = recordFor(textures_, texture->getBackendHandle(), generation_);
    return r ? r->name : 0;
}

// A live handle keeps its value and gets new pixels; any other is overwritten with the handle of a
// new texture. Null pixels, an empty size or one above the GL limit return before the handle or an
// existing texture is touched.
bool Gles2Renderer::uploadTexture(uintptr_t& handle, const uint8_t* rgba8888, int width, int height) {
    if (!rgba8888 || width <= 0 || height <= 0) return false;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width > maxSize || height > maxSize) {
        ENG_LOG("gles2: texture of %dx%d exceeds the GL limit of %d", width, height, maxSize);
        return false;
    }
    TextureRecord* r = recordFor(textures_, handle, generation_);
    const bool reuse = r != nullptr;
    // Only batches that draw the texture being replaced must go first; a new texture's name is in
    // none (a deleted one's batches were drawn when it was deleted).
    if (reuse && segmentUses(r->name, 0)) flush();
    GLuint name = r ? r->name : 0;
    if (!reuse) {
        glGenTextures(1, &name);
        if (!name) return false;
        const uintptr_t fresh = allocate(textures_, freeTextures_, generation_);
        // Looked up only after allocate, which may have moved the records.
        r = recordFor(textures_, fresh, generation_);
        r->name = name;
        handle = fresh;
    }
    glBindTexture(GL_TEXTURE_2D, r->name);
    // The cache follows the bind, or applyState could skip a bind that the next batch needs.
    boundTexture_ = r->name;
    // At an unchanged size the pixels are replaced in the storage already there. A new name or
    // another size needs glTexImage2D to allocate it.
    if (reuse && r->width == width && r->height == height) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba8888);
    } else {
        // NPOT textures in GLES 2 need clamping and no mipmaps.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba8888);
    }
    r->width = width;
    r->height = height;
    ++uploads_;
    return glGetError() == GL_NO_ERROR;
}

void Gles2Renderer::deleteTexture(uintptr_t handle) {
    TextureRecord* r = recordFor(textures_, handle, generation_);
    if (!r) return;  // unknown, or made in a lost context
    if (segmentUses(r->name, 0)) flush();
    glDeleteTextures(1, &r->name);
    // GL unbinds a deleted texture and may give its name to a new one. A cached match would then
    // skip a bind that is needed.
    if (boundTexture_ == r->name) boundTexture_ = 0;
    *r = TextureRecord();
    // Undoes makeHandle: a low half of 5 frees slot 4.
    freeTextures_.push_back(static_cast<size_t>(handle & 0xFFFFFFFFu) - 1);
}

bool Gles2Renderer::buildProgram(GLProgram& program) {
    // Pending batches may use the program being replaced and have to be drawn before it is
    // deleted.
    flush();
    const GLuint name = linkProgram(program);
    ProgramRecord* r = recordFor(programs_, program.getBackendHandle(), generation_);
    if (r) {
        // GL may hand out a deleted name again, and the cache would then take the new program for
        // the one in use.
        if (usedProgram_ == r->name && r->name) usedProgram_ = 0;
        if (r->name) glDeleteProgram(r->name);
    } else {
        const uintptr_t handle = allocate(programs_, freePrograms_, generation_);
        r = recordFor(programs_, handle, generation_);
        program.setBackendHandle(handle);
    }
    *r = ProgramRecord();
    // The reset cleared this mark, and recordFor refuses a slot without it. The reset also put
    // mvpSerial back to 0, so the new program is sent the projection at its first draw.
    r->used = true;
    // A program that does not build keeps a record too, so draws skip it instead of
    // recompiling every frame; an explicit link tries again.
    r->failed = name == 0;
    r->name = name;
    if (!name) return false;
    r->mvp = findUniform(name, kMvpNames, sizeof(kMvpNames) / sizeof(kMvpNames[0]));
    r->texture = findUniform(name, kTextureNames, sizeof(kTextureNames) / sizeof(kTextureNames[0]));
    if (r->mvp < 0) ENG_LOG("gles2: program '%s' has no projection uniform", program.getName().c_str());
    return true;
}

// Both shaders are deleted whether or not the link succeeds. The caller owns the returned program.
uint32_t Gles2Renderer::linkProgram(const GLProgram& program) {
    GLuint vs = compileShader(GL_VERTEX_SHADER, program.getVertexSource(), program.getName());
    if (!vs) return 0;
    GLuint fs = compileShader(GL_FRAGMENT_SHADER, program.getFragmentSource(), program.getName());
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint name = glCreateProgram();
    glAttachShader(name, vs);
    glAttachShader(name, fs);
    // Locations take effect at link time, so they are bound before it. Fixed locations let
    // drawBatch set up the vertex arrays the same way for every program.
    glBindAttribLocation(name, GLProgram::VERTEX_ATTRIB_POSITION, GLProgram::ATTRIBUTE_NAME_POSITION);
    glBindAttribLocation(name, GLProgram::VERTEX_ATTRIB_COLOR, GLProgram::ATTRIBUTE_NAME_COLOR);
    glBindAttribLocation(name, GLProgram::VERTEX_ATTRIB_TEX_COORD, GLProgram::ATTRIBUTE_NAME_TEX_COORD);
    glLinkProgram(name);
    // Still attached, the shaders are only marked for deletion here; GL frees them together with
    // the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint len = 0;
        glGetProgramiv(name, GL_INFO_LOG_LENGTH, &len);
        std::string log(len > 0 ? static_cast<size_t>(len) : 0u, '\0');
        if (len > 0) glGetProgramInfoLog(name, len, nullptr, &log[0]);
        ENG_LOG("gles2: program '%s' does not link: %s", program.getName().c_str(), log.c_str());
        glDeleteProgram(name);
        return 0;
    }
    return name;
}

void Gles2Renderer::deleteProgram(GLProgram& program) {
    const uintptr_t handle = program.getBackendHandle();
    ProgramRecord* r = recordFor(programs_, handle, generation_);
    // Cleared even when the handle is stale, so a later draw with this program finds no record and
    // builds it again.
    program.setBackendHandle(0);
    if (!r) return;
    // After a failed build there is no GL program to delete, but the slot is still given back
    // below.
    if (r->name) {
        if (segmentUses(0, r->name)) flush();
        if (usedProgram_ == r->name) usedProgram_ = 0;
        glDeleteProgram(r->name);
    }
    *r = ProgramRecord();
    freePrograms_.push_back(static_cast<size_t>(handle & 0xFFFFFFFFu) - 1);
}

// Gives the record to draw with, building the program at its first use; null tells the caller to
// drop the command. A build flushes the segment and may move programs_, so record pointers fetched
// earlier must not be used after this call.
Gles2Renderer::ProgramRecord* Gles2Renderer::programRecord(const GLProgram* program) {
    if (!program) return nullptr;
    ProgramRecord* r = recordFor(programs_, program->getBackendHandle(), generation_);
    if (r) return r->failed ? nullptr : r;
    // Not built in this context yet (first use, or after a loss before the reload ran).
    if (!buildProgram(const_cast<GLProgram&>(*program))) return nullptr;
    return recordFor(programs_, program->getBackendHandle(), generation_);
}

// The fallback stands in only for a command that names no program. When the command's own program
// failed to build, the result is null and nothing is drawn.
Gles2Renderer::ProgramRecord* Gles2Renderer::resolveProgram(const GLProgram* program,
                                                            const GLProgram* fallback) {
    return programRecord(program ? program : fallback);
}

// ---- drawing ----

Gles2Batch* Gles2Renderer::batchFor(const Gles2BatchKey& key, const ProgramRecord* program, size_t vertexCount,
                                    const PixelBox& box) {
    // Drawing a command ahead of the batches after its own is safe only when none of them
    // covers it: what they draw lies under it in the visit order.
    const size_t oldest = batchCount_ > lookBack_ ? batchCount_ - lookBack_ : 0;
    // Walks back from the newest batch: with 20 batches and a look-back of 16 it visits 19 down to
    // 4. With a look-back of 1 only the newest can be joined.
    for (size_t i = batchCount_; i-- > oldest;) {
        Gles2Batch& b = batches_[i];
        // The key is tested before the box, because overlapping a batch of the same key does no
        // harm: the command is appended after that batch's content.
        if (b.key() == key && b.hasRoom(vertexCount)) return &b;
        // The command must come after this batch, so no older one can take it.
        if (b.overlaps(box)) break;
    }
    // Flushing does not change programs_, so the program pointer stays valid, and the segment
    // starts again at slot 0.
    if (batchCount_ == kMaxBatches) flush();
    // batches_ and batchPrograms_ grow in step. Growing may move the batches, so the returned
    // pointer is good only until the next call.
    if (batchCount_ == batches_.size()) {
        batches_.emplace_back();
        batchPrograms_.push_back(0);
    }
    Gles2Batch& b = batches_[batchCount_];
    // The slot may still hold commands that invalidateStateCache dropped, or vertices of a batch
    // that drawBatch skipped for want of indices.
    b.clear();
    b.setKey(key);
    // The program must point into programs_; applyState uses this index to reach its uniform
    // locations and projection serial.
    batchPrograms_[batchCount_] = static_cast<size_t>(program - programs_.data());
    ++batchCount_;
    return &b;
}

// A 0 argument means that kind is not asked about, so untextured batches never match through their
// texture 0.
bool Gles2Renderer::segmentUses(uint32_t texture, uint32_t program) const {
    for (size_t i = 0; i < batchCount_; ++i) {
        const Gles2BatchKey& k = batches_[i].key();
        if ((texture != 0 && k.texture == texture) || (program != 0 && k.program == program)) return true;
    }
    return false;
}

void Gles2Renderer::drawQuads(const QuadCommand& cmd) {
    if (isDrawingSkipped() || !cmd.quads || cmd.quadCount <= 0) return;
    // Comes before a batch is picked, since a program's first use builds it and that flushes the
    // segment.
    ProgramRecord* p = resolveProgram(cmd.program, cmd.texture ? defaultTextured_ : defaultColor_);
    if (!p) return;
    Gles2BatchKey key;
    key.texture = textureName(cmd.texture);
    key.program = p->name;
    key.blend = cmd.blend;
    if (cmd.texture && key.texture == 0) return;  // texture not uploaded in this context
    // Each corner is mapped once, for the command's box and for the batch alike.
    const size_t corners = static_cast<size_t>(cmd.quadCount) * 4u;
    if (mapped_.size() < corners) mapped_.resize(corners);  // grows to the largest command
    PixelBox box;
    V2F_C4B_T2F* out = mapped_.data();
    for (int i = 0; i < cmd.quadCount; ++i) {
        // addMappedQuads builds its triangles from exactly this corner order.
        for (const V2F_C4B_T2F* corner : {&cmd.quads[i].bl, &cmd.quads[i].br, &cmd.quads[i].tl, &cmd.quads[i].tr}) {
            *out = *corner;
            out->vertex = cmd.transform.apply(corner->vertex);
            box.add(out->vertex);
            ++out;
        }
    }
    // A command too large for one batch goes in pieces, each in drawing order after the last.
    const int perBatch = static_cast<int>(Gles2Batch::kMaxVertices / 4);
    for (int first = 0; first < cmd.quadCount; first += perBatch) {
        // 65532 vertices make 16383 quads, so 20000 quads go as 16383 and 3617. Each piece carries
        // the box of the whole command, which can only make batchFor more cautious.
        const int count = std::min(perBatch, cmd.quadCount - first);
        Gles2Batch* batch = batchFor(key, p, static_cast<size_t>(count) * 4u, box);
        batch->addMappedQuads(mapped_.data() + static_cast<size_t>(first) * 4u, count, box);
    }
}

void Gles2Renderer::drawTriangles(const TrianglesCommand& cmd) {
    if (isDrawingSkipped() || !cmd.vertices || cmd.vertexCount <= 0) return;
    // An index may refer to any vertex of the command, so it cannot be cut by count the way
    // drawQuads cuts quads.
    if (cmd.vertexCount > static_cast<int>(Gles2Batch::kMaxVertices)) {
        ENG_LOG("gles2: %d vertices in one command exceed the batch", cmd.vertexCount);
        return;
    }
    ProgramRecord* p = resolveProgram(cmd.program, defaultColor_);
    if (!p) return;
    Gles2BatchKey key;
    key.program = p->name;
    key.blend = cmd.blend;
    // Mapped once, for the command's box and its batch alike.
    const size_t count = static_cast<size_t>(cmd.vertexCount);
    if (mapped_.size() < count) mapped_.resize(count);
    PixelBox box;
    for (size_t i = 0; i < count; ++i) {
        V2F_C4B_T2F& v = mapped_[i];
        // The scratch entry may hold a corner of an earlier command, so all its fields are reset
        // before position and colour are set.
        v = V2F_C4B_T2F();
        v.vertex = cmd.transform.apply(cmd.vertices[i].vertex);
        v.color = cmd.vertices[i].color;
        box.add(v.vertex);
    }
    Gles2Batch* batch = batchFor(key, p, count, box);
    // With an index out of range the batch gains nothing. If batchFor has just opened it, it stays
    // empty and drawBatch skips it.
    if (!batch->addTriangles(mapped_.data(), cmd.vertexCount, cmd.indices, cmd.indices ? cmd.indexCount : 0, box)) {
        ENG_ASSERT(false, "triangle index out of range");
    }
}

void Gles2Renderer::applyState(const Gles2BatchKey& key, size_t programIndex) {
    ProgramRecord* p = programIndex < programs_.size() ? &programs_[programIndex] : nullptr;
    if (!stateKnown_ || usedProgram_ != key.program) {
        glUseProgram(key.program);
        usedProgram_ = key.program;
    }
    // glUniform calls act on the program in use, so this follows glUseProgram. A program keeps its
    // uniform values, so one that already has the current projection is left alone.
    if (p && p->mvpSerial != mvpSerial_) {
        if (p->mvp >= 0) glUniformMatrix4fv(p->mvp, 1, GL_FALSE, mvp_);
        // Sampler value 0 means unit GL_TEXTURE0, where the texture is bound below.
        if (p->texture >= 0) glUniform1i(p->texture, 0);
        p->mvpSerial = mvpSerial_;
    }
    // An untextured batch leaves the binding alone, so a following batch with the earlier texture
    // needs no new bind.
    if (key.texture && (!stateKnown_ || boundTexture_ != key.texture)) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, key.texture);
        boundTexture_ = key.texture;
    }
    if (!stateKnown_ || blend_ != key.blend) {
        glBlendFunc(key.blend.src, key.blend.dst);
        blend_ = key.blend;
    }
    stateKnown_ = true;
}

// Only the count goes back to 0; the batch objects stay in the pool and keep their capacity for
// the next segment.
void Gles2Renderer::flush() {
    for (size_t i = 0; i < batchCount_; ++i) drawBatch(i);
    batchCount_ = 0;
}

void Gles2Renderer::drawBatch(size_t index) {
    Gles2Batch& batch = batches_[index];
    if (batch.empty()) return;
    ensureBuffers();
    applyState(batch.key(), batchPrograms_[index]);
    const auto& v = batch.vertices();
    const auto& idx = batch.indices();
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Each call gives the buffer new storage, so draws already issued keep the data they were
    // given.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(V2F_C4B_T2F)), v.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint16_t)), idx.data(),
                 GL_STREAM_DRAW);
    const GLsizei stride = sizeof(V2F_C4B_T2F);
    glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_POSITION);
    // The last argument is a byte offset into the buffer bound to GL_ARRAY_BUFFER, and the
    // attribute remembers that buffer, so vbo_ has to be bound before this.
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(V2F_C4B_T2F, vertex)));
    glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_COLOR);
    // GL_TRUE normalizes the colour bytes: 0 to 255 reach the shader as 0.0 to 1.0.
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(V2F_C4B_T2F, color)));
    glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_TEX_COORD);
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(V2F_C4B_T2F, u)));
    // The null is offset 0 in the bound ibo_.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(idx.size()), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    batch.clear();
}

// ---- clipping ----

void Gles2Renderer::setScissorEnabled(bool enabled) {
    if (enabled == scissorOn_) return;
    // Pending batches were submitted under the old setting.
    flush();
    if (enabled) {
        glEnable(GL_SCISSOR_TEST);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    scissorOn_ = enabled;
}

void Gles2Renderer::setScissorBox(int x, int y, int width, int height) {
    // glScissor rejects negative sizes, so they become an empty box that lets nothing through.
    width = std::max(0, width);
    height = std::max(0, height);
    if (scissorBox_[0] == x && scissorBox_[1] == y && scissorBox_[2] == width && scissorBox_[3] == height)
        return;
    flush();
    // Sent and remembered even while the test is off, so the box may be set before or after
    // scissoring is enabled.
    glScissor(x, y, width, height);
    scissorBox_[0] = x;
    scissorBox_[1] = y;
    scissorBox_[2] = width;
    scissorBox_[3] = height;
}

void Gles2Renderer::beginStencil() {
    // While drawing is skipped only the state number moves on; GL is not touched.
    if (isDrawingSkipped()) {
        stencilState_ = 1;
        return;
    }
    flush();
    // The whole stencil is cleared: a mask left by an earlier clip outside today's scissor box
    // would otherwise leak into content drawn under a different box.
    if (scissorOn_) glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    if (scissorOn_) glEnable(GL_SCISSOR_TEST);
    glEnable(GL_STENCIL_TEST);
    // Every fragment drawn from here on writes a 1 into the stencil while the colour mask keeps it
    // out of the picture, so the shapes submitted next become the clip.
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    stencilState_ = 1;
}

void Gles2Renderer::stencilDrawContent() {
    if (isDrawingSkipped()) {
        stencilState_ = 2;
        return;
    }
    // The mask shapes may still be batched and must reach the stencil before the test changes.
    flush();
    if (stencilState_ == 0) glEnable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Content passes only where the mask holds 1. Keeping the values and closing the stencil mask
    // stops the content from altering the clip it is drawn through.
    glStencilFunc(GL_EQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilMask(0);
    stencilState_ = 2;
}

void Gles2Renderer::endStencil() {
    if (isDrawingSkipped()) {
        stencilState_ = 0;
        return;
    }
    // Content still batched belongs inside the clip, so it is drawn before the test goes off.
    flush();
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    stencilState_ = 0;
}

// ---- readback ----

bool Gles2Renderer::readPixels(int x, int y, int width, int height, std::vector<uint8_t>* rgba) {
    if (!rgba || width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > width_ || y + height > height_) {
        return false;
    }
    // Commands still batched are not in the framebuffer yet and would be absent from the result.
    flush();
    rgba->resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba->data());
    return glGetError() == GL_NO_ERROR;
}

bool Gles2Renderer::saveScreenshot(const std::string& path) {
    std::vector<uint8_t> pixels;
    if (path.empty() || !readPixels(0, 0, width_, height_, &pixels)) return false;
    return writePicture(path, pixels, width_, height_);
}

bool Gles2Renderer::writePicture(const std::string& path, const std::vector<uint8_t>& rgba, int width,
                                 int height) {
    const size_t row = static_cast<size_t>(width) * 4u;
    // The copies below read height rows of width * 4 bytes, so the size must match exactly: a 2x2
    // picture has 16 bytes.
    if (path.empty() || width <= 0 || height <= 0 || rgba.size() != row * static_cast<size_t>(height))
        return false;
    std::vector<uint8_t> flipped(rgba.size());
    // Turns the rows from bottom first to top first: with 3 rows, output row 0 comes from input
    // row 2.
    for (int yy = 0; yy < height; ++yy) {
        std::memcpy(&flipped[static_cast<size_t>(yy) * row], &rgba[static_cast<size_t>(height - 1 - yy) * row],
                    row);
    }
    // The screen shows the frame opaque, whatever alpha the framebuffer kept.
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    // The caller reports a failure: it knows what the picture was for.
    return stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(row)) != 0;
}

}  // namespace eng
