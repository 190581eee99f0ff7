<#
.SYNOPSIS
  Puts the Vormalin kit into the MetaTrader 5 terminals of many Windows hosts over
  PowerShell remoting, for admins who use no Ansible.

.DESCRIPTION
  Copies the bundle folder (VormalinManager.exe, the kit files, installer_config.json) to each
  host, checks every file's SHA-256 there against the local copy, runs the command line with
  --json and turns its document into objects: one line per terminal with its result.

  Not run by the project's tests (they have no Windows host to reach); see README.md beside it.

.EXAMPLE
  $hosts = Get-Content .\vps.txt
  .\Install-VormalinKit.ps1 -ComputerName $hosts -Bundle .\bundle -Credential (Get-Credential trader)

.EXAMPLE
  # What would change, touching nothing:
  .\Install-VormalinKit.ps1 -ComputerName $hosts -Bundle .\bundle -Credential $cred -Check
#>
[CmdletBinding()]
param(
  [Parameter(Mandatory)] [string[]] $ComputerName,
  [Parameter(Mandatory)] [string] $Bundle,
  # The account whose terminals are served: the program runs as the remoting user.
  [Parameter(Mandatory)] [pscredential] $Credential,
  [ValidateSet('present', 'absent')] [string] $State = 'present',
  [string[]] $Terminal = @(),    # data folder ids, full paths or unique display names; none: all
  [string] $Destination = 'C:\ProgramData\Vormalin\Kit',
  [switch] $Check,
  [switch] $Force
)
$ErrorActionPreference = 'Stop'

$bundleFiles = Get-ChildItem -LiteralPath $Bundle -File -Recurse
$manifest = @{}
foreach ($file in $bundleFiles) {
  $relative = $file.FullName.Substring((Resolve-Path -LiteralPath $Bundle).Path.Length).TrimStart('\')
  $manifest[$relative] = (Get-FileHash -LiteralPath $file.FullName -Algorithm SHA256).Hash
}

$arguments = @($(if ($State -eq 'present') { '--install' } else { '--uninstall' }))
$arguments += $(if ($Terminal.Count) { $Terminal | ForEach-Object { "--terminal=$_" } } else { '--all' })
$arguments += '--json'
if ($Check) { $arguments += '--check' }
if ($Force -and $State -eq 'present') { $arguments += '--force' }

$sessions = New-PSSession -ComputerName $ComputerName -Credential $Credential
try {
  foreach ($session in $sessions) {
    Invoke-Command -Session $session { New-Item -ItemType Directory -Force -Path $using:Destination | Out-Null }
    Copy-Item -ToSession $session -Path (Join-Path $Bundle '*') -Destination $Destination -Recurse -Force
  }

  # All hosts at once; each gives back its exit code and the JSON document.
  $runs = Invoke-Command -Session $sessions -ArgumentList $Destination, $manifest, $arguments -ScriptBlock {
    param($Destination, $Manifest, $Arguments)
    foreach ($relative in $Manifest.Keys) {
      $hash = (Get-FileHash -LiteralPath (Join-Path $Destination $relative) -Algorithm SHA256).Hash
      if ($hash -ne $Manifest[$relative]) { throw "The bundle on $env:COMPUTERNAME differs at $relative" }
    }
    # A window program: piped, PowerShell waits for it and reads its output. The document is
    # ASCII, so the console's code page cannot garble it.
    $json = & (Join-Path $Destination 'VormalinManager.exe') @Arguments | Out-String
    [pscustomobject]@{ ExitCode = $LASTEXITCODE; Json = $json }
  }

  foreach ($run in $runs) {
    $report = $run.Json | ConvertFrom-Json
    if ($report.error) {
      Write-Error "$($run.PSComputerName): $($report.error.code): $($report.error.text)" -ErrorAction Continue
      continue
    }
    foreach ($terminal in $report.terminals) {
      [pscustomobject]@{
        Host     = $run.PSComputerName
        Terminal = $terminal.name + $terminal.twin_suffix
        Id       = $terminal.id
        Result   = $terminal.result      # changed, unchanged, failed (what would happen, with -Check)
        Status   = $terminal.status      # installed, update_available, ...
        Reason   = if ($terminal.reason) { "$($terminal.reason.code): $($terminal.reason.text)" }
        ExitCode = $run.ExitCode         # 0 all served, 1 some failed, 2 stopped before any terminal
      }
    }
  }
} finally {
  $sessions | Remove-PSSession
}
