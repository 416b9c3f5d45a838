#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets into corpus/<target>/.

Every seed is built here from bytes: containers laid out by hand, sounds and
samples of made-up bytes. Run it again after changing a seed; inputs that the
fuzzer found and that showed a fault are kept in the corpus by hand, under a
name that says what they hold.
"""

import os
import shutil
import struct
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SEP = b"::ogg::"
FOLDER, MISSING, NOT_GIVEN = b"<dir>", b"<none>", b"<keep>"


def be(value):
    return struct.pack(">I", value)


def pattern(size, seed):
    state = (2654435761 * (seed + 1)) & 0xFFFFFFFF
    out = bytearray()
    for _ in range(size):
        state = (state * 1664525 + 1013904223) & 0xFFFFFFFF
        out.append(state >> 24)
    return bytes(out).replace(b"::", b"..")


def container(modules, gap=b"", tail=b""):
    header_size = 4 * (len(modules) + 2)
    offsets, at = [], header_size + len(gap)
    for module in modules:
        offsets.append(at)
        at += len(module)
    offsets.append(at)
    return be(len(modules)) + b"".join(be(o) for o in offsets) + gap + b"".join(modules) + tail


def raw(count, offsets, data=b""):
    return be(count) + b"".join(be(o) for o in offsets) + data


def small_modules(count, seed=0):
    return [pattern((k * 7 + seed) % 6, k + seed) for k in range(count)]


def with_offset(file, index, value):
    at = 4 + 4 * index
    return file[:at] + be(value) + file[at + 4:]


def fuzz_input(flags, first, parts=()):
    return bytes([flags]) + SEP.join([first, *parts])


def damaged(count):
    good = container(small_modules(count, 1))
    size = len(good)
    return {
        "empty": b"",
        "three_bytes": b"\0\0\1",
        "count_zero": container([]),
        "count_all_ones": be(0xFFFFFFFF) + good[4:],
        "count_top_bit": be(0x80000000) + good[4:],
        "count_largest": be(0x7FFFFFFF) + good[4:],
        "offset_top_bit": with_offset(good, count // 2, 0x80000010),
        "decreasing_offsets": with_offset(good, count - 3, 4 * (count + 2) + 1),
        "first_offset_inside_header": with_offset(good, 0, 12),
        "last_module_past_end": with_offset(good, count, size + 1),
        "bytes_after_the_end": good + b"tail",
        "gap_behind_the_header": container(small_modules(count, 1), gap=b"gap!"),
    }


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def container_seeds():
    for name, data in damaged(20).items():
        write("container", name, data)
    write("container", "two_modules", container([b"AAAAA", b"BBB"]))
    write("container", "voice_of_one_byte_samples", container([bytes([65 + k % 26]) for k in range(59)]))
    write("container", "empty_modules", container([b"", b"x", b"", b""]))
    write("container", "count_zero_end_past_the_file", raw(0, [0x03000008]))
    write("container", "header_one_short", raw(3, [20, 20, 20], b"")[:-1])


def generate_seeds():
    sounds = [pattern(slot, 100 + slot) for slot in range(15)]
    write("generate", "go_120_every_slot", fuzz_input(0, container(small_modules(120)), sounds))
    write("generate", "mobile_140_last_two_slots",
          fuzz_input(1, container(small_modules(140)), [NOT_GIVEN] * 13 + sounds[13:]))
    write("generate", "go_102_slots_past_12_unused", fuzz_input(0, container(small_modules(102)), sounds))
    write("generate", "mobile_102_no_slot_used", fuzz_input(1, container(small_modules(102)), sounds))
    write("generate", "go_123_first_slot", fuzz_input(0, container(small_modules(123)), sounds[:1]))
    write("generate", "mobile_136_no_sounds", fuzz_input(1, container(small_modules(136))))
    write("generate", "unknown_count_answered_ok", fuzz_input(0, container(small_modules(100)), sounds))
    write("generate", "unknown_count_cancelled", fuzz_input(2, container(small_modules(100)), sounds))
    write("generate", "count_below_the_sound_block", fuzz_input(0, container(small_modules(31)), sounds))
    write("generate", "earlier_output_replaced", fuzz_input(4, container(small_modules(123)), sounds[:4]))
    write("generate", "sound_is_a_folder",
          fuzz_input(4, container(small_modules(120)), sounds[:3] + [FOLDER] + sounds[4:]))
    write("generate", "sound_missing", fuzz_input(4, container(small_modules(140)), sounds[:5] + [MISSING]))
    write("generate", "quit_during_the_copy", fuzz_input(8 | (3 << 4), container(small_modules(140)), sounds))
    write("generate", "gap_behind_the_header",
          fuzz_input(0, container(small_modules(120), gap=b"gap!"), sounds[:2]))
    write("generate", "bytes_after_the_end", fuzz_input(0, container(small_modules(120), tail=b"tail"), sounds))
    for name, data in damaged(120).items():
        write("generate", "damaged_" + name, fuzz_input(4, data, sounds[:2]))


def extract_seeds():
    write("extract", "voice_of_59", fuzz_input(0, container(small_modules(59))))
    write("extract", "container_of_100", fuzz_input(0, container(small_modules(100))))
    write("extract", "fewer_than_59", fuzz_input(0, container(small_modules(58))))
    write("extract", "earlier_files_replaced",
          fuzz_input(0, container(small_modules(60)), [b"earlier and longer", MISSING, b"x", b""]))
    write("extract", "folder_in_the_way", fuzz_input(0, container(small_modules(59)), [b"e"] * 11 + [FOLDER]))
    write("extract", "quit_during_the_copy", fuzz_input(8 | (5 << 4), container(small_modules(59)), [b"e"] * 8))
    write("extract", "bytes_after_the_end", fuzz_input(0, container(small_modules(59), tail=b"tail")))
    for name, data in damaged(60).items():
        write("extract", "damaged_" + name, fuzz_input(0, data, [b"earlier"]))


def build_seeds():
    samples = [pattern(k % 7, k) for k in range(59)]
    write("build", "one_byte_samples", fuzz_input(0, b"", [bytes([65 + k % 26]) for k in range(59)]))
    write("build", "samples_of_varied_lengths", fuzz_input(0, b"", samples))
    write("build", "empty_samples_filled_in", fuzz_input(1, b"", samples[:3]))
    write("build", "names_in_lower_case", fuzz_input(2, b"", samples))
    write("build", "earlier_voice_replaced", fuzz_input(4, container(samples[:5]) * 3, samples))
    write("build", "sample_missing", fuzz_input(4, b"earlier voice", samples[:30]))
    write("build", "sample_is_a_folder", fuzz_input(4, b"earlier voice", samples[:20] + [FOLDER] + samples[21:]))
    write("build", "quit_during_the_copy", fuzz_input(1 | 4 | 8 | (10 << 4), b"earlier voice", samples[:40]))


def sox(*effects, name, rate=8000, channels=1):
    """A sound made by sox (scripts/install-deps.sh installs it), as bytes."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, name)
        subprocess.run(["sox", "-n", "-r", str(rate), "-c", str(channels), path, *effects], check=True)
        with open(path, "rb") as made:
            return made.read()


def probe_seeds():
    if shutil.which("sox") is None:
        print("sox is not installed: the probe seeds are left as they are")
        return
    # Small enough for the fuzzer's input limit: a Vorbis stream at 8000 Hz
    # spends most of its bytes on its headers.
    vorbis = sox("synth", "0.1", "sine", "440", name="tiny.ogg")
    wav = sox("synth", "0.01", "sine", "440", name="tiny.wav")
    write("probe", "tiny_vorbis", vorbis)
    write("probe", "tiny_vorbis_cut", vorbis[: len(vorbis) * 2 // 3])
    damaged_vorbis = bytearray(vorbis)
    damaged_vorbis[-20] ^= 0x5A
    write("probe", "tiny_vorbis_damaged", bytes(damaged_vorbis))
    write("probe", "tiny_wav", wav)
    write("probe", "tiny_wav_stereo", sox("synth", "0.01", "sine", "440", name="stereo.wav", channels=2))
    write("probe", "tiny_flac", sox("synth", "0.05", "sine", "440", name="tiny.flac"))
    write("probe", "tiny_aiff", sox("synth", "0.01", "sine", "440", name="tiny.aiff"))
    write("probe", "empty", b"")
    write("probe", "text", b"Turn left in 300 metres.\n")
    write("probe", "junk", pattern(300, 7))
    write("probe", "container_of_a_sound", container([wav, b"xyz"]))


def flac_declaring(flac, frames):
    """The FLAC stream with the frame count of its STREAMINFO set (0: unknown)."""
    at = 4 + 4 + 10  # "fLaC", the block header, block and frame sizes
    (field,) = struct.unpack(">Q", flac[at:at + 8])
    field = (field & ~((1 << 36) - 1)) | (frames & ((1 << 36) - 1))
    return flac[:at] + struct.pack(">Q", field) + flac[at + 8:]


def wav_chunk_set(wav, chunk, offset, value):
    """The WAV file with the 32-bit field at offset into the chunk's body set."""
    at = wav.index(chunk) + 8 + offset
    return wav[:at] + struct.pack("<I", value) + wav[at + 4:]


def sound_bomb_seeds():
    """Sounds that declare or hold far more than they take, for the probe and
    the intake: both read them whole."""
    if shutil.which("sox") is None:
        print("sox is not installed: the sound bomb seeds are left as they are")
        return
    eight = sox("synth", "0.2", "sine", "440", name="eight.flac", rate=44100, channels=8)
    silence = sox("trim", "0", "600", name="silence.flac", rate=8000)
    mono = sox("synth", "0.2", "sine", "440", name="mono.ogg")
    stereo = sox("synth", "0.2", "sine", "660", name="stereo.ogg", channels=2)
    wav = sox("synth", "0.05", "sine", "440", name="tone.wav")
    seeds = {
        "flac_declaring_45_minutes_of_8_channels": flac_declaring(eight, 45 * 60 * 44100),
        "flac_of_10_minutes_silence_declaring_no_length": flac_declaring(silence, 0),
        "ogg_vorbis_chained_mono_then_stereo": mono + stereo,
        "wav_declaring_4_gib_of_data": wav_chunk_set(wav, b"data", -4, 0xFFFFFFF0),
        "wav_cut_in_half": wav[: len(wav) // 2],
        "wav_at_2_ghz": wav_chunk_set(wav_chunk_set(wav, b"fmt ", 4, 2000000000), b"fmt ", 8, 4000000000),
        "wav_at_1_hz": wav_chunk_set(wav_chunk_set(wav, b"fmt ", 4, 1), b"fmt ", 8, 2),
    }
    # A bomb and a chained stream go to the intake only: the probe's target
    # asks a whole decode to agree with the probe, which a decode bounded to
    # what could fit does not do for a bomb.
    intake_only = ("flac_declaring_45_minutes_of_8_channels", "ogg_vorbis_chained_mono_then_stereo")
    for name, data in seeds.items():
        write("intake", name, data)
        if name not in intake_only:
            write("probe", name, data)
    # The intake starts from the probe's small sounds as well.
    for name in os.listdir(os.path.join(HERE, "corpus", "probe")):
        if name not in seeds:
            with open(os.path.join(HERE, "corpus", "probe", name), "rb") as seed:
                write("intake", name, seed.read())


def ogg_check_seeds():
    if shutil.which("sox") is None:
        print("sox is not installed: the Ogg check seeds are left as they are")
        return
    vorbis = sox("synth", "0.1", "sine", "440", name="tiny.ogg")
    stereo = sox("synth", "0.05", "sine", "440", name="stereo.ogg", rate=16000, channels=2)
    write("ogg_check", "tiny_vorbis", vorbis)
    write("ogg_check", "tiny_vorbis_cut", vorbis[: len(vorbis) * 2 // 3])
    write("ogg_check", "tiny_vorbis_cut_in_its_headers", vorbis[:200])
    damaged = bytearray(vorbis)
    damaged[-20] ^= 0x5A
    write("ogg_check", "tiny_vorbis_damaged", bytes(damaged))
    write("ogg_check", "tiny_vorbis_with_a_tag", vorbis + b"TAG" + b" " * 125)
    write("ogg_check", "chained_mono_then_stereo", vorbis + stereo)
    write("ogg_check", "same_stream_twice", vorbis + vorbis)
    write("ogg_check", "stereo_at_16000", stereo)
    write("ogg_check", "page_header_only", b"OggS" + bytes(23))
    write("ogg_check", "junk", pattern(300, 11))


if __name__ == "__main__":
    container_seeds()
    generate_seeds()
    extract_seeds()
    build_seeds()
    probe_seeds()
    sound_bomb_seeds()
    ogg_check_seeds()
