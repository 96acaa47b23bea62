"""Model.save writes as the window saves: whole or not at all, the mode kept,
a link written through, and anything but a regular file or a new path
refused with an OSError naming it, the old file untouched."""

import os
import stat

import pytest

import airlark


def names(folder):
    # A temporary left behind would show here.
    return sorted(os.listdir(folder))


def mode(path):
    return stat.S_IMODE(os.stat(path).st_mode)


@pytest.fixture
def model():
    return airlark.Model.builtin("trainer")


def test_a_file_is_replaced_with_its_mode_and_through_its_link(tmp_path, model):
    private = tmp_path / "private.json"
    private.write_text("old")
    private.chmod(0o600)
    target = tmp_path / "target.json"
    target.write_text("old")
    target.chmod(0o640)
    link = tmp_path / "link.json"
    link.symlink_to("target.json")
    old_mask = os.umask(0o027)
    try:
        model.save(str(private))
        model.save(str(link))
        model.save(str(tmp_path / "new.json"))
    finally:
        os.umask(old_mask)
    assert mode(private) == 0o600  # stays private
    assert link.is_symlink() and os.readlink(link) == "target.json"
    assert mode(target) == 0o640
    assert mode(tmp_path / "new.json") == 0o640  # 0666 less the umask, as any new file
    for path in (private, target, tmp_path / "new.json"):
        assert airlark.Model.load(str(path)) == model
    assert names(tmp_path) == ["link.json", "new.json", "private.json", "target.json"]


def refused_targets(tmp_path):
    fifo = tmp_path / "fifo"
    os.mkfifo(fifo)
    folder = tmp_path / "folder"
    folder.mkdir()
    readonly = tmp_path / "readonly.json"
    readonly.write_text("kept")
    readonly.chmod(0o444)
    linked = tmp_path / "linked.json"
    linked.write_text("kept")
    os.link(linked, tmp_path / "other-name.json")
    to_fifo = tmp_path / "to-fifo"
    to_fifo.symlink_to("fifo")
    targets = [(fifo, "not a regular file"), (to_fifo, "not a regular file"), (folder, "not a regular file"),
               (readonly, "read-only"), (linked, "2 hard links")]
    # A device as /dev/full is: one made here where root may make one, else
    # /dev/null itself (refused before anything is written, so never touched).
    device = tmp_path / "full"
    try:
        os.mknod(device, 0o666 | stat.S_IFCHR, os.makedev(1, 7))
        targets.append((device, "not a regular file"))
    except PermissionError:
        targets.append(("/dev/null", "not a regular file"))
    return targets


def test_anything_but_a_writable_regular_file_is_refused_naming_it(tmp_path, model):
    targets = refused_targets(tmp_path)
    before = names(tmp_path)
    for path, says in targets:
        with pytest.raises(OSError) as refused:
            model.save(str(path))
        assert str(path) in str(refused.value) and says in str(refused.value), path
    assert names(tmp_path) == before
    assert stat.S_ISFIFO(os.lstat(tmp_path / "fifo").st_mode)
    assert stat.S_ISCHR(os.stat("/dev/null").st_mode)
    if (tmp_path / "full").exists():
        assert stat.S_ISCHR(os.lstat(tmp_path / "full").st_mode)
    for name in ("readonly.json", "linked.json", "other-name.json"):
        assert (tmp_path / name).read_text() == "kept"
    assert mode(tmp_path / "readonly.json") == 0o444


def test_a_nul_in_the_path_is_a_value_error(tmp_path, model):
    with pytest.raises(ValueError, match="NUL"):
        model.save(str(tmp_path / "XXXXXX\0.json"))
    assert names(tmp_path) == []


def test_a_folder_that_is_missing_is_an_os_error(tmp_path, model):
    path = tmp_path / "missing" / "model.json"
    with pytest.raises(OSError, match="No such file or directory") as refused:
        model.save(str(path))
    assert str(path) in str(refused.value)
